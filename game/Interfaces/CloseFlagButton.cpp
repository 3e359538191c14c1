/*
 * Answers a click with PlayFeedback, then notifies the class's static event.
 */
#include "game/Interfaces/CloseFlagButton.h"

namespace Brelto::Tidewake::Interfaces
{

void CloseFlagButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
