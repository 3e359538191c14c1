/*
 * Plays the press feedback, then leaves the closing to the event's subscribers.
 */
#include "game/Interfaces/Maintenance/CloseMaintenanceButton.h"

namespace Brelto::Tidewake::Interfaces
{

void CloseMaintenanceButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
