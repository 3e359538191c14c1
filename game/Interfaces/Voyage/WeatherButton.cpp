/*
 * Plays the press feedback, then raises the click event with itself.
 */
#include "game/Interfaces/Voyage/WeatherButton.h"

namespace Brelto::Tidewake::Interfaces
{

void WeatherButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke(this);
}

} // namespace Brelto::Tidewake::Interfaces
