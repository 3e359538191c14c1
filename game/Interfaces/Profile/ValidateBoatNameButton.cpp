/*
 * Plays the press feedback, then raises the static event for its subscribers.
 */
#include "game/Interfaces/Profile/ValidateBoatNameButton.h"

namespace Brelto::Tidewake::Interfaces
{

void ValidateBoatNameButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
