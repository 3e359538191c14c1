/*
 * Holds the values of the structure elements and offers their totals in two ways, through getters
 * and through change events. The events are static, so listeners can subscribe without having an
 * instance. Two private subscriptions feed the handlers that update the totals.
 */
#pragma once

#include "engine/Core/Event.h"
#include "game/Elements/StructureElementScriptableObject.h"
#include "game/Gameplay/BaseLevelElements.h"

namespace Brelto::Tidewake::Gameplay
{

// The structure elements at sea: sums what each announces into one speed and one fuel consumption.
class LevelStructureElements : public BaseLevelElements
{
public:
    static inline Engine::Event<float> OnFuelConsumptionChanged;
    static inline Engine::Event<float> OnKnotSpeedChanged;

    // A virtual call made during construction resolves to this class's own ObtainElements, so an
    // override in a further derived class would not run here.
    LevelStructureElements() { ObtainElements(); }

    void Initialization() override;
    void Stop() override;
    void ObtainElements() override;

    const std::vector<ElementParameter>& Structures() const { return m_Structures; }
    float TotalFuelConsumption() const { return m_TotalFuelConsumption; }
    float TotalKnotSpeed() const { return m_TotalKnotSpeed; }
    bool OutOfFuel() const { return m_OutOfFuel; }

    void StructureElement_OnSendValues(const Elements::StructureElementScriptableObject* element,
                                       float fuelConsumption, float knotSpeed);
    void LevelFuel_OnOutOfFuel();

private:
    std::vector<ElementParameter> m_Structures;
    // Entry i belongs to m_Structures[i], as it does in the speeds below.
    std::vector<float> m_FuelConsumptions;
    std::vector<float> m_KnotSpeeds;
    float m_TotalFuelConsumption = 0.0f;
    float m_TotalKnotSpeed = 0.0f;
    bool m_OutOfFuel = false;
    Engine::Subscription m_SendValuesSubscription;
    Engine::Subscription m_OutOfFuelSubscription;
};

} // namespace Brelto::Tidewake::Gameplay
