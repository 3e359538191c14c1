/*
 * Plays the feedback, then announces the click through the static event.
 */
#include "game/Interfaces/Destinations/SkipButton.h"

namespace Brelto::Tidewake::Interfaces
{

void SkipButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
