/*
 * Turns a press into a screen change; without a target it returns before the feedback, so there is
 * neither sound nor haptic.
 */
#include "game/Interfaces/InternButton.h"

#include "game/Interfaces/InterfaceManager.h"

namespace Brelto::Tidewake::Interfaces
{

void InternButton::ButtonClicked()
{
    if (m_TargetCanvasType == Data::CanvasType::Null)
    {
        return;
    }
    PlayFeedback();
    if (auto* interfaces = InterfaceManager::Instance())
    {
        interfaces->ChangeCanvas(m_TargetCanvasType);
    }
}

} // namespace Brelto::Tidewake::Interfaces
