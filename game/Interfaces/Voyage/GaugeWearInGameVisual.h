#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Text;
class Image;
} // namespace Engine::UI

namespace Brelto::Tidewake::Interfaces
{

class WearEffect;

// An element's condition bar at sea: a fill scaled to the value out of its maximum, coloured in the bands of
// the hangar's condition bars, with the element's wear marks beside it and, where shown, the per cent.
class GaugeWearInGameVisual : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_Fill;
    Engine::Ref<Engine::UI::Image> m_FillImage;
    Engine::Ref<WearEffect> m_WearEffect;
    // The condition in per cent, where the layout shows it.
    Engine::Ref<Engine::UI::Text> m_Percent;

    void Initialization(float value, float maxValue);
    void ManageWearVisual(bool active);
    void ManageWearEffect(int wearIndex);

    float Value() const { return m_Value; }
    float MaxValue() const { return m_MaxValue; }

private:
    void ShowPercent(float ratio);

    float m_Value = 0.0f;
    float m_MaxValue = 1.0f;
};

} // namespace Brelto::Tidewake::Interfaces
