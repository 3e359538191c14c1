/*
 * Plays the press feedback, then leaves the opening to the event's subscribers.
 */
#include "game/Interfaces/Profile/OpenFlagButton.h"

namespace Brelto::Tidewake::Interfaces
{

void OpenFlagButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
