/*
 * Plays the click feedback, then opens the profile as a popup rather than changing canvas, given
 * an interface manager.
 */
#include "game/Interfaces/Buttons/ProfilButton.h"

#include "game/Interfaces/Kit/InterfaceManager.h"

namespace Brelto::Tidewake::Interfaces
{

void ProfilButton::ButtonClicked()
{
    PlayFeedback();
    if (auto* interfaces = InterfaceManager::Instance())
    {
        interfaces->OpenPopup(Data::PopupType::Profil);
    }
}

} // namespace Brelto::Tidewake::Interfaces
