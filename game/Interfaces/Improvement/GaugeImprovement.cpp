/*
 * Turns an owned and a buyable value into ratios of a common total, which Initialization stores
 * and Update then applies each frame to the x scale of two bars.
 */
#include "game/Interfaces/Improvement/GaugeImprovement.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Time/Time.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
void MoveBar(Engine::GameObject* bar, float ratio, bool animated, float speed)
{
    if (bar == nullptr)
    {
        return;
    }
    float& x = bar->GetTransform().m_LocalScale.x;
    // Closes a share of the remaining gap: at speed 1, a 0.02 s frame moves a bar from 0 to 0.01
    // when the ratio is 0.5. The clamp keeps a long frame from overshooting.
    x = animated ? x + (ratio - x) * std::clamp(Engine::Time::DeltaTime() * speed, 0.0f, 1.0f) : ratio;
}
} // namespace

void GaugeImprovement::Initialization(float improvementValue, float unlockValue, float maxValue,
                                      bool withAnimation)
{
    // std::clamp needs ordered bounds, so a negative maximum becomes 0, and a zero maximum gives
    // ratios of 0 instead of a division by zero.
    const float max = std::max(maxValue, 0.0f);
    const float improvement = std::clamp(improvementValue, 0.0f, max);
    const float unlock = std::clamp(unlockValue, 0.0f, max);
    m_CurrentImprovementRatio = max > 0.0f ? std::min(improvement / max, 1.0f) : 0.0f;
    m_CurrentUnlockRatio = max > 0.0f ? std::min(unlock / max, 1.0f) : 0.0f;
    m_WithAnimation = withAnimation;
    if (!withAnimation)
    {
        MoveBar(m_ImprovementBar.Get(), m_CurrentImprovementRatio, false, m_SpeedBarValue);
        MoveBar(m_UnlockBar.Get(), m_CurrentUnlockRatio, false, m_SpeedBarValue);
    }
}

void GaugeImprovement::Update()
{
    MoveBar(m_ImprovementBar.Get(), m_CurrentImprovementRatio, m_WithAnimation, m_SpeedBarValue);
    MoveBar(m_UnlockBar.Get(), m_CurrentUnlockRatio, m_WithAnimation, m_SpeedBarValue);
}

} // namespace Brelto::Tidewake::Interfaces
