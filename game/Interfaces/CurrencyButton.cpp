/*
 * Sends the player to the general shop through the interface manager; without a manager the click
 * only runs PlayFeedback.
 */
#include "game/Interfaces/CurrencyButton.h"

#include "game/Interfaces/InterfaceManager.h"

namespace Brelto::Tidewake::Interfaces
{

void CurrencyButton::ButtonClicked()
{
    PlayFeedback();
    if (auto* interfaces = InterfaceManager::Instance())
    {
        interfaces->ChangeCanvas(Data::CanvasType::GeneralShop);
    }
}

} // namespace Brelto::Tidewake::Interfaces
