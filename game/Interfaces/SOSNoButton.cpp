/*
 * Plays the click feedback, then closes whichever popup is current; unlike the yes button, it
 * raises no event.
 */
#include "game/Interfaces/SOSNoButton.h"

#include "game/Interfaces/InterfaceManager.h"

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
