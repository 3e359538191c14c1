/*
 * Plays the press feedback, then leaves the opening to the event's subscribers.
 */
#include "game/Interfaces/Profile/OpenPictureButton.h"

namespace Brelto::Tidewake::Interfaces
{

void OpenPictureButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
