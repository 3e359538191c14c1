/*
 * Raises the opposite of the state shown but leaves that state alone: it changes in ManageVisual,
 * which also swaps the on and off nodes.
 */
#include "game/Interfaces/Profile/VibrationButton.h"

#include "engine/Core/GameObject.h"

namespace Brelto::Tidewake::Interfaces
{

void VibrationButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke(!m_IsActive);
}

void VibrationButton::ManageVisual(bool isActive)
{
    m_IsActive = isActive;
    if (auto* on = m_OnVisual.Get())
    {
        on->SetActive(isActive);
    }
    if (auto* off = m_OffVisual.Get())
    {
        off->SetActive(!isActive);
    }
}

} // namespace Brelto::Tidewake::Interfaces
