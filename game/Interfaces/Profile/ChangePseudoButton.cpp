/*
 * Plays the press feedback, then raises the event shared by all instances.
 */
#include "game/Interfaces/Profile/ChangePseudoButton.h"

namespace Brelto::Tidewake::Interfaces
{

void ChangePseudoButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
