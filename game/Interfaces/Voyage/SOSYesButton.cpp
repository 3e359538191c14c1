/*
 * Raises the rescue event after asking the popup to close, and does so even without an interface
 * manager.
 */
#include "game/Interfaces/Voyage/SOSYesButton.h"

#include "game/Interfaces/Kit/InterfaceManager.h"

namespace Brelto::Tidewake::Interfaces
{

void SOSYesButton::ButtonClicked()
{
    PlayFeedback();
    if (auto* interfaces = InterfaceManager::Instance())
    {
        interfaces->CloseCurrentPopup();
    }
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
