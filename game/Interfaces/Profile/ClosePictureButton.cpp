/*
 * Plays the press feedback, then leaves the closing to the event's subscribers.
 */
#include "game/Interfaces/Profile/ClosePictureButton.h"

namespace Brelto::Tidewake::Interfaces
{

void ClosePictureButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
