/*
 * Plays the press feedback, then raises the static event that DestinationCanvas subscribes to.
 */
#include "game/Interfaces/Destinations/CloseNavigationButton.h"

namespace Brelto::Tidewake::Interfaces
{

void CloseNavigationButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
