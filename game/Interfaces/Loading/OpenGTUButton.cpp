/*
 * Plays the press feedback, then leaves the opening to the event's subscribers.
 */
#include "game/Interfaces/Loading/OpenGTUButton.h"

namespace Brelto::Tidewake::Interfaces
{

void OpenGTUButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
