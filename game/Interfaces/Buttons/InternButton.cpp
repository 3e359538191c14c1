/*
 * Keeps a shortcut's enabled state and its two faces in step, and changes canvas on a click only
 * while enabled.
 */
#include "game/Interfaces/Buttons/InternButton.h"

#include "engine/Core/GameObject.h"
#include "game/Interfaces/Kit/InterfaceManager.h"

namespace Brelto::Tidewake::Interfaces
{

void InternButton::ManageVisual(bool active, bool isSpecialBoat)
{
    // For a special boat, a Maintenance target stays enabled when active is true, while another
    // target is disabled.
    m_IsEnabled = m_TargetCanvasType != Data::CanvasType::Null && active &&
                  (!isSpecialBoat || m_TargetCanvasType == Data::CanvasType::Maintenance);
    ManageInteractableButton(m_IsEnabled);
    if (Engine::GameObject* enabled = m_EnabledObject.Get())
    {
        enabled->SetActive(m_IsEnabled);
    }
    if (Engine::GameObject* disabled = m_DisabledObject.Get())
    {
        disabled->SetActive(!m_IsEnabled);
    }
}

void InternButton::ButtonClicked()
{
    // Tested before the feedback, so a disabled shortcut stays silent.
    if (m_TargetCanvasType == Data::CanvasType::Null || !m_IsEnabled)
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
