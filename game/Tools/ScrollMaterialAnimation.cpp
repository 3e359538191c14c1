#include "game/Tools/ScrollMaterialAnimation.h"

#include <algorithm>

namespace Brelto::Tidewake::Tools
{

void ScrollMaterialAnimation::ResetValue()
{
    BaseAnimation::ResetValue();
    m_LastLerpValue = 0.0f;
    if (Engine::UI::Image* image = m_TargetMaterial.Get())
    {
        image->m_TextureOffset = glm::vec2(0.0f);
    }
}

void ScrollMaterialAnimation::Stop()
{
    BaseAnimation::Stop();
    if (Engine::UI::Image* image = m_TargetMaterial.Get())
    {
        image->m_TextureOffset = glm::vec2(0.0f);
    }
}

void ScrollMaterialAnimation::ManageAnimation(float lerpValue, float /*value*/)
{
    // Progress through the play, whatever its direction: a reversed play starts at lerp 1 and must
    // not jump the whole way on its first frame.
    const float progress = ManageValueAnimation(lerpValue);
    const float advance = std::max(progress - m_LastLerpValue, 0.0f);
    m_LastLerpValue = progress;
    if (Engine::UI::Image* image = m_TargetMaterial.Get())
    {
        image->m_TextureOffset += advance * (m_IsReverse ? -m_Offsets : m_Offsets);
    }
}

} // namespace Brelto::Tidewake::Tools
