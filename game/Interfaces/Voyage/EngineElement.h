#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Elements/EngineElementScriptableObject.h"
#include "game/Interfaces/Voyage/Element.h"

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

class EngineElementButton;

// One of the two engines: switched on and off by its button, it announces its fuel consumption (per
// in-game hour) and its knots while it runs, and wears only while running.
class EngineElement : public Element
{
public:
    static constexpr int SPEED_MAX_UNIT = 2000;
    static constexpr float SPEED_MIN_ANGLE_INDICATOR = 180.0f;
    static constexpr float SPEED_MAX_ANGLE_INDICATOR = 90.0f;

    // (engine, fuel consumption, knots); both 0 while the engine is stopped.
    static inline Engine::Event<const Elements::EngineElementScriptableObject*, float, float> OnSendValues;

    Engine::Ref<EngineElementButton> m_EngineElementButton;
    Engine::Ref<Engine::GameObject> m_On;
    Engine::Ref<Engine::GameObject> m_Off;
    Engine::Ref<Engine::GameObject> m_SpeedIndicator;
    Engine::Ref<Engine::UI::Text> m_LocalizationSpeed;

    void Initialize(const Elements::EngineElementScriptableObject* element, float fuelConsumption,
                    float knotSpeed, float wear, float currentKnotResistanceMax, double maintenanceValue,
                    int id);

    void Initialization() override;
    void Stop() override;
    void Finish() override;
    void SaveCondition() override;
    void ChangeResistance() override;
    void SendValues() override;
    void ElementDestroyed() override;
    void ManageVisual(bool isActive) override;

    void EngineElementButton_OnButtonClicked(EngineElementButton* button);
    // A system element's effect: fuel and knots change (never below 0) and a running engine re-announces.
    void AddImpacts(float fuelConsumption, float knotSpeed);

    float FuelConsumption() const { return m_FuelConsumption; }
    const Elements::EngineElementScriptableObject* Engine() const { return m_EngineElementScriptableObject; }

private:
    float m_FuelConsumption = 0.0f;
    const Elements::EngineElementScriptableObject* m_EngineElementScriptableObject = nullptr;
    Engine::Subscription m_ButtonSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
