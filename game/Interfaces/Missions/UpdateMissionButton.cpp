/*
 * Plays the button feedback, then tells the subscribers of the click.
 */
#include "game/Interfaces/Missions/UpdateMissionButton.h"

namespace Brelto::Tidewake::Interfaces
{

void UpdateMissionButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
