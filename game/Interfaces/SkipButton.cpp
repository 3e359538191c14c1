/*
 * Plays the press feedback, then notifies the subscribers of the click.
 */
#include "game/Interfaces/SkipButton.h"

namespace Brelto::Tidewake::Interfaces
{

void SkipButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
