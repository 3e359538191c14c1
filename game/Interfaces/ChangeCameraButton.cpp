/*
 * Gives the press feedback, then leaves the switching to the event's subscribers.
 */
#include "game/Interfaces/ChangeCameraButton.h"

namespace Brelto::Tidewake::Interfaces
{

void ChangeCameraButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
