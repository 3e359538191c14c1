/*
 * Calls PlayFeedback, then raises the click event that ImprovementCanvas listens to.
 */
#include "game/Interfaces/Improvement/CloseImprovementButton.h"

namespace Brelto::Tidewake::Interfaces
{

void CloseImprovementButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
