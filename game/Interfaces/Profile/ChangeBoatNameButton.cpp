/*
 * Plays the press feedback, then asks the interface manager, when there is one, to open the boat
 * name popup.
 */
#include "game/Interfaces/Profile/ChangeBoatNameButton.h"

#include "game/Interfaces/Kit/InterfaceManager.h"

namespace Brelto::Tidewake::Interfaces
{

void ChangeBoatNameButton::ButtonClicked()
{
    PlayFeedback();
    if (auto* interfaces = InterfaceManager::Instance())
    {
        interfaces->OpenPopup(Data::PopupType::ChangeBoatName);
    }
}

} // namespace Brelto::Tidewake::Interfaces
