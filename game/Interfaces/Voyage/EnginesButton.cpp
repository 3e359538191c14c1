/*
 * Plays the press feedback, then tells subscribers which button was pressed.
 */
#include "game/Interfaces/Voyage/EnginesButton.h"

namespace Brelto::Tidewake::Interfaces
{

void EnginesButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke(this);
}

} // namespace Brelto::Tidewake::Interfaces
