/*
 * Plays the click feedback, then has the interface manager close the current popup, if there is a
 * manager.
 */
#include "game/Interfaces/Buttons/ClosePopupButton.h"

#include "game/Interfaces/Kit/InterfaceManager.h"

namespace Brelto::Tidewake::Interfaces
{

void ClosePopupButton::ButtonClicked()
{
    PlayFeedback();
    if (auto* interfaces = InterfaceManager::Instance())
    {
        interfaces->CloseCurrentPopup();
    }
}

} // namespace Brelto::Tidewake::Interfaces
