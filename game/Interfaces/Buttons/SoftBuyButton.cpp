/*
 * Plays the click feedback, then raises an event without arguments.
 */
#include "game/Interfaces/Buttons/SoftBuyButton.h"

namespace Brelto::Tidewake::Interfaces
{

void SoftBuyButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
