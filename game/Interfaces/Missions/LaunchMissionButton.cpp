/*
 * Answers a press with feedback, then raises this button's own event.
 */
#include "game/Interfaces/Missions/LaunchMissionButton.h"

namespace Brelto::Tidewake::Interfaces
{

void LaunchMissionButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
