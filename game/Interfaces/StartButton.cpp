/*
 * Plays the press feedback, then leaves the action to the event's subscribers.
 */
#include "game/Interfaces/StartButton.h"

namespace Brelto::Tidewake::Interfaces
{

void StartButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
