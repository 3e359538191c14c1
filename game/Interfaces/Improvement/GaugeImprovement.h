#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Interfaces
{

// The improvement bar (what the boat has) over a lighter preview bar (what it could have once every
// element now buyable is bought), both out of the section's or boat's total.
class GaugeImprovement : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_ImprovementBar;
    Engine::Ref<Engine::GameObject> m_UnlockBar;
    float m_SpeedBarValue = 1.0f;
    bool m_WithAnimation = true;

    void Initialization(float improvementValue, float unlockValue, float maxValue, bool withAnimation);
    void Update() override;

    float CurrentImprovementRatio() const { return m_CurrentImprovementRatio; }
    float CurrentUnlockRatio() const { return m_CurrentUnlockRatio; }

private:
    float m_CurrentImprovementRatio = 0.0f;
    float m_CurrentUnlockRatio = 0.0f;
};

} // namespace Brelto::Tidewake::Interfaces
