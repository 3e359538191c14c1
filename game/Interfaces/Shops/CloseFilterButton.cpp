/*
 * Plays the press feedback, then raises the static event for its subscribers.
 */
#include "game/Interfaces/Shops/CloseFilterButton.h"

namespace Brelto::Tidewake::Interfaces
{

void CloseFilterButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
