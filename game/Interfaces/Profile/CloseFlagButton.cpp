/*
 * Plays the press feedback, then leaves the closing to the event's subscribers.
 */
#include "game/Interfaces/Profile/CloseFlagButton.h"

namespace Brelto::Tidewake::Interfaces
{

void CloseFlagButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
