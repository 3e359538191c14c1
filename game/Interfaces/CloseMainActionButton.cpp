/*
 * Runs PlayFeedback on a click, then notifies the subscribers of the static event.
 */
#include "game/Interfaces/CloseMainActionButton.h"

namespace Brelto::Tidewake::Interfaces
{

void CloseMainActionButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
