/*
 * Gives the press feedback first, then opens the boat shop or the destinations; without an
 * interface manager no screen changes.
 */
#include "game/Interfaces/Hangar/PlayButton.h"

#include "game/Interfaces/Kit/InterfaceManager.h"

namespace Brelto::Tidewake::Interfaces
{

void PlayButton::ButtonClicked()
{
    PlayFeedback();
    if (auto* interfaces = InterfaceManager::Instance())
    {
        interfaces->ChangeCanvas(m_IsBuy ? Data::CanvasType::BoatShop : Data::CanvasType::Destination);
    }
}

} // namespace Brelto::Tidewake::Interfaces
