/*
 * Plays the click feedback, then switches to the mission canvas; without an interface manager only
 * the feedback happens.
 */
#include "game/Interfaces/Buttons/MissionButton.h"

#include "game/Interfaces/Kit/InterfaceManager.h"

namespace Brelto::Tidewake::Interfaces
{

void MissionButton::ButtonClicked()
{
    PlayFeedback();
    if (auto* interfaces = InterfaceManager::Instance())
    {
        interfaces->ChangeCanvas(Data::CanvasType::Mission);
    }
}

} // namespace Brelto::Tidewake::Interfaces
