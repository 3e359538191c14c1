#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

#include <string>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Interfaces
{

// The voyage's top band: the miles still to sail, and a bar that fills as the boat advances.
class LevelHeaderController : public Engine::Component
{
public:
    Engine::Ref<Engine::UI::Text> m_LocalizationDistance;
    Engine::Ref<Engine::GameObject> m_Slider;

    void Initialization();
    void Stop();
    void Finished() { ManageVisual(0.0f); }

    // The voyage has started with this many miles to sail.
    // The voyage sets out, or is taken up again, with `miles` of its `journeyMiles` still to sail.
    void StartVoyage(float miles, float journeyMiles);
    void ManageVisual(float miles);
    float InitialMeterValue() const { return m_InitialMeterValue; }
    float MeterValue() const { return m_MeterValue; }
    float Progress() const;

private:
    float m_InitialMeterValue = 0.0f;
    float m_MeterValue = 0.0f;
    std::string m_ShownDistance;
    Engine::Subscription m_DistanceSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
