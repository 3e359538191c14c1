/*
 * Plays the press feedback, then leaves the opening to the event's subscribers.
 */
#include "game/Interfaces/Loading/OpenPPButton.h"

namespace Brelto::Tidewake::Interfaces
{

void OpenPPButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
