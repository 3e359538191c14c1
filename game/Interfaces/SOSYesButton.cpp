/*
 * Plays the click feedback, closes the current popup, then raises the event, which goes out even
 * when there is no interface manager.
 */
#include "game/Interfaces/SOSYesButton.h"

#include "game/Interfaces/InterfaceManager.h"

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
