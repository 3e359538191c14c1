/*
 * Closes the current popup before raising the event, so listeners react once the popup has been
 * told to go.
 */
#include "game/Interfaces/Loading/AcceptGTUButton.h"

#include "game/Interfaces/Kit/InterfaceManager.h"

namespace Brelto::Tidewake::Interfaces
{

void AcceptGTUButton::ButtonClicked()
{
    PlayFeedback();
    if (auto* interfaces = InterfaceManager::Instance())
    {
        interfaces->CloseCurrentPopup();
    }
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
