/*
 * A tap plays its feedback and switches to the mission canvas, or does nothing more without an
 * interface manager.
 */
#include "game/Interfaces/MissionButton.h"

#include "game/Interfaces/InterfaceManager.h"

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
