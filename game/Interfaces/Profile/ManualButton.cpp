/*
 * Plays the press feedback, then asks the interface manager for the manual popup; without a
 * manager nothing opens.
 */
#include "game/Interfaces/Profile/ManualButton.h"

#include "game/Interfaces/Kit/InterfaceManager.h"

namespace Brelto::Tidewake::Interfaces
{

void ManualButton::ButtonClicked()
{
    PlayFeedback();
    if (auto* interfaces = InterfaceManager::Instance())
    {
        interfaces->OpenPopup(Data::PopupType::Manual);
    }
}

} // namespace Brelto::Tidewake::Interfaces
