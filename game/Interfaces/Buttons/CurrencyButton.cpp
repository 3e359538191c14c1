/*
 * Plays the click feedback, then switches to the general shop; without an interface manager only
 * the feedback happens.
 */
#include "game/Interfaces/Buttons/CurrencyButton.h"

#include "game/Interfaces/Kit/InterfaceManager.h"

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
