/*
 * Plays the feedback, then opens the SOS popup if there is an interface manager.
 */
#include "game/Interfaces/Voyage/SOSButton.h"

#include "game/Interfaces/Kit/InterfaceManager.h"

namespace Brelto::Tidewake::Interfaces
{

void SOSButton::ButtonClicked()
{
    PlayFeedback();
    if (auto* interfaces = InterfaceManager::Instance())
    {
        interfaces->OpenPopup(Data::PopupType::SOS);
    }
}

} // namespace Brelto::Tidewake::Interfaces
