/*
 * Plays the click feedback, then switches canvas according to m_IsBuy; without an interface
 * manager the click gives feedback and nothing else.
 */
#include "game/Interfaces/PlayButton.h"

#include "game/Interfaces/InterfaceManager.h"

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
