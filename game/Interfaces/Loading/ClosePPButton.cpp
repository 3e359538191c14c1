/*
 * Plays the press feedback, then leaves the closing to the event's subscribers.
 */
#include "game/Interfaces/Loading/ClosePPButton.h"

namespace Brelto::Tidewake::Interfaces
{

void ClosePPButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
