/*
 * Plays the feedback, then closes the current popup without raising any rescue event itself.
 */
#include "game/Interfaces/Voyage/SOSNoButton.h"

#include "game/Interfaces/Kit/InterfaceManager.h"

namespace Brelto::Tidewake::Interfaces
{

void SOSNoButton::ButtonClicked()
{
    PlayFeedback();
    if (auto* interfaces = InterfaceManager::Instance())
    {
        interfaces->CloseCurrentPopup();
    }
}

} // namespace Brelto::Tidewake::Interfaces
