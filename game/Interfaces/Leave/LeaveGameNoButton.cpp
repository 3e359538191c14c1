/*
 * Answers a press on the stay button with feedback, then has the interface manager close the
 * current popup.
 */
#include "game/Interfaces/Leave/LeaveGameNoButton.h"

#include "game/Interfaces/Kit/InterfaceManager.h"

namespace Brelto::Tidewake::Interfaces
{

void LeaveGameNoButton::ButtonClicked()
{
    PlayFeedback();
    if (auto* interfaces = InterfaceManager::Instance())
    {
        interfaces->CloseCurrentPopup();
    }
}

} // namespace Brelto::Tidewake::Interfaces
