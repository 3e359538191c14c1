/*
 * Answers a press with feedback, then raises the static event, which carries no argument.
 */
#include "game/Interfaces/Customization/RemoveButton.h"

namespace Brelto::Tidewake::Interfaces
{

void RemoveButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
