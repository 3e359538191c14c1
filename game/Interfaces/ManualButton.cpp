/*
 * A tap plays its feedback and opens the manual popup, or does nothing more without an interface
 * manager.
 */
#include "game/Interfaces/ManualButton.h"

#include "game/Interfaces/InterfaceManager.h"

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
