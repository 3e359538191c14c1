#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Interfaces
{

// One bar: its fill scales towards value / max along x, coloured by the game library's bar colours, with
// a destroyed mark at 0. The plain gauge only clamps the value at 0; the condition gauge also at the max.
class Gauge : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_Bar;
    Engine::Ref<Engine::GameObject> m_DestroyVisual;
    float m_SpeedBarValue = 1.0f;
    bool m_WithAnimation = true;

    void Initialization(float value, float maxValue, bool withAnimation);
    void Update() override;

    float Value() const { return m_Value; }
    float MaxValue() const { return m_MaxValue; }
    float CurrentRatio() const { return m_CurrentRatio; }
    // The bar's drawn scale (moves towards the ratio while animated).
    float BarScale() const;

protected:
    virtual float ClampValue(float value, float maxValue) const;

private:
    float m_MaxValue = 1.0f;
    float m_Value = 1.0f;
    float m_CurrentRatio = 0.0f;
};

} // namespace Brelto::Tidewake::Interfaces
