/*
 * Shows a value as a bar by scaling it along x. Initialization works out the target ratio, colours
 * the bar and sets the destroyed mark at once, while Update brings the drawn scale to that ratio,
 * gradually when animated.
 */
#include "game/Interfaces/Kit/Gauge.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Time/Time.h"
#include "engine/UI/Image.h"
#include "game/Game/LibraryManager.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

float Gauge::ClampValue(float value, float /*maxValue*/) const
{
    return std::max(value, 0.0f);
}

void Gauge::Initialization(float value, float maxValue, bool withAnimation)
{
    m_MaxValue = std::max(maxValue, 0.0f);
    m_Value = ClampValue(value, m_MaxValue);
    // A value of 120 out of 100 keeps Value at 120 but fills the bar only to 1. A maximum of 0
    // gives an empty bar instead of a division by zero.
    m_CurrentRatio = m_MaxValue > 0.0f ? std::min(m_Value / m_MaxValue, 1.0f) : 0.0f;
    m_WithAnimation = withAnimation;
    if (Engine::GameObject* bar = m_Bar.Get())
    {
        if (auto* image = bar->GetComponent<Engine::UI::Image>())
        {
            if (const auto* library = Game::LibraryManager::Instance())
            {
                image->m_Color = library->LerpBarColors(m_CurrentRatio);
            }
        }
        if (!withAnimation)
        {
            bar->GetTransform().m_LocalScale.x = m_CurrentRatio;
        }
    }
    if (Engine::GameObject* destroyed = m_DestroyVisual.Get())
    {
        // A maximum of 0 means there is nothing to destroy, so the mark stays hidden.
        destroyed->SetActive(m_CurrentRatio == 0.0f && m_MaxValue > 0.0f);
    }
}

void Gauge::Update()
{
    Engine::GameObject* bar = m_Bar.Get();
    if (bar == nullptr)
    {
        return;
    }
    float& x = bar->GetTransform().m_LocalScale.x;
    // Each frame covers a share of the distance left: at speed 1 and 0.1 s frames, going from 0 to
    // 1 gives 0.1, then 0.19. The clamp keeps a long frame from overshooting.
    x = m_WithAnimation
            ? x + (m_CurrentRatio - x) * std::clamp(Engine::Time::DeltaTime() * m_SpeedBarValue, 0.0f, 1.0f)
            : m_CurrentRatio;
}

float Gauge::BarScale() const
{
    const Engine::GameObject* bar = m_Bar.Get();
    return bar != nullptr ? bar->GetTransform().m_LocalScale.x : 0.0f;
}

} // namespace Brelto::Tidewake::Interfaces
