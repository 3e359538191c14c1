/*
 * Answers a press with the button's feedback, then raises the static OnButtonClicked.
 */
#include "game/Interfaces/UpdateMissionButton.h"

namespace Brelto::Tidewake::Interfaces
{

void UpdateMissionButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
