/*
 * Subtracts m_ScaleOffset from the image's local scale on press and adds it back on release, with
 * m_IsAlreadyScale pairing the two. At 0.05 a scale of 1 goes to 0.95 and back, provided the
 * offset stays unchanged meanwhile.
 */
#include "game/Tools/ButtonScaleAnimation.h"

namespace Brelto::Tidewake::Tools
{

void ButtonScaleAnimation::HandlePointerDown(const Engine::UI::PointerEventData& /*eventData*/)
{
    if (m_IsAlreadyScale)
    {
        return;
    }
    m_IsAlreadyScale = true;
    if (Engine::GameObject* image = m_Image.Get())
    {
        image->GetTransform().m_LocalScale -= glm::vec3(m_ScaleOffset);
    }
}

void ButtonScaleAnimation::HandlePointerUp(const Engine::UI::PointerEventData& /*eventData*/)
{
    if (!m_IsAlreadyScale)
    {
        return;
    }
    m_IsAlreadyScale = false;
    if (Engine::GameObject* image = m_Image.Get())
    {
        image->GetTransform().m_LocalScale += glm::vec3(m_ScaleOffset);
    }
}

} // namespace Brelto::Tidewake::Tools
