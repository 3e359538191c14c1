/*
 * Plays the click feedback, then switches to the general shop canvas, provided an interface
 * manager exists.
 */
#include "game/Interfaces/Buttons/ShopButton.h"

#include "game/Interfaces/Kit/InterfaceManager.h"

namespace Brelto::Tidewake::Interfaces
{

void ShopButton::ButtonClicked()
{
    PlayFeedback();
    if (auto* interfaces = InterfaceManager::Instance())
    {
        interfaces->ChangeCanvas(Data::CanvasType::GeneralShop);
    }
}

} // namespace Brelto::Tidewake::Interfaces
