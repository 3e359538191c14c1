#pragma once

#include "engine/Core/Event.h"
#include "game/Elements/EngineElementScriptableObject.h"
#include "game/Gameplay/BaseLevelElements.h"

namespace Brelto::Tidewake::Gameplay
{

// The two engines and their systems at sea: sums what the engines announce into one speed and one fuel
// consumption, and stops them all when the tank runs dry.
class LevelEngineElements : public BaseLevelElements
{
public:
    static inline Engine::Event<float> OnFuelConsumptionChanged;
    // (knots of both engines, both engines running)
    static inline Engine::Event<float, bool> OnKnotSpeedChanged;
    static inline Engine::Event<bool> OnActiveChanged;

    LevelEngineElements() { ObtainElements(); }

    void Initialization() override;
    void Stop() override;
    void ObtainElements() override;
    void ElementsActivated() override;

    const ElementParameter& FirstEngine() const { return m_FirstEngine; }
    const ElementParameter& SecondEngine() const { return m_SecondEngine; }
    const std::vector<ElementParameter>& Engines() const { return m_Engines; }
    float TotalFuelConsumption() const { return m_TotalFuelConsumption; }
    float TotalKnotSpeed() const { return m_TotalKnotSpeed; }
    bool AllEngineActivated() const { return m_AllEngineActivated; }
    bool EngineAudioActivated() const { return m_EngineAudioActivated; }

    void EngineElement_OnSendValues(const Elements::EngineElementScriptableObject* element,
                                    float fuelConsumption, float knotSpeed);
    void LevelFuel_OnOutOfFuel();

private:
    void StopEngineAudio();

    ElementParameter m_FirstEngine;
    ElementParameter m_SecondEngine;
    std::vector<ElementParameter> m_Engines;
    float m_FirstFuelConsumption = 0.0f;
    float m_SecondFuelConsumption = 0.0f;
    float m_TotalFuelConsumption = 0.0f;
    float m_FirstKnotSpeed = 0.0f;
    float m_SecondKnotSpeed = 0.0f;
    float m_TotalKnotSpeed = 0.0f;
    bool m_AllEngineActivated = false;
    bool m_EngineAudioActivated = false;
    Engine::Subscription m_SendValuesSubscription;
    Engine::Subscription m_OutOfFuelSubscription;
};

} // namespace Brelto::Tidewake::Gameplay
