/*
 * Answers a click with PlayFeedback, then raises an event without arguments.
 */
#include "game/Interfaces/CloseGTUButton.h"

namespace Brelto::Tidewake::Interfaces
{

void CloseGTUButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
