/*
 * Plays the press feedback, then leaves the closing to the event's subscribers.
 */
#include "game/Interfaces/Loading/CloseGTUButton.h"

namespace Brelto::Tidewake::Interfaces
{

void CloseGTUButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
