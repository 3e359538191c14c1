#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Image;
}

namespace Brelto::Tidewake::Interfaces
{

class WearEffect;

// An element's condition bar at sea: a fill scaled to the value out of its maximum, coloured from coral
// (destroyed) to lagoon (as new), with the element's wear marks beside it.
class GaugeWearInGameVisual : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_Fill;
    Engine::Ref<Engine::UI::Image> m_FillImage;
    Engine::Ref<WearEffect> m_WearEffect;

    void Initialization(float value, float maxValue);
    void ManageWearVisual(bool active);
    void ManageWearEffect(int wearIndex);

    float Value() const { return m_Value; }
    float MaxValue() const { return m_MaxValue; }

private:
    float m_Value = 0.0f;
    float m_MaxValue = 1.0f;
};

} // namespace Brelto::Tidewake::Interfaces
