#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Interfaces/Voyage/Element.h"

namespace Brelto::Tidewake::Elements
{
class ElementScriptableObject;
}

namespace Brelto::Tidewake::Interfaces
{

class EngineElement;

// A part of the engine room (filters, propellers, cooling...): while intact it changes both engines'
// consumption, speed and wear life, and it wears once for each engine running.
class EngineSystemElement : public Element
{
public:
    void Initialize(const Elements::ElementScriptableObject* element, EngineElement* engineLeftElement,
                    EngineElement* engineRightElement, float fuelConsumption, float knotSpeed, float wear,
                    double maintenanceValue, int id, float impactedWear);

    void Finish() override;
    void SaveCondition() override;
    void ChangeResistance() override;
    void SendValues() override {}
    void ElementDestroyed() override;
    void ResetElement() override;

    void EngineElement_OnSendValues();

    int EngineActiveCount() const { return m_EngineActiveCount; }
    const Elements::ElementScriptableObject* System() const { return m_Element; }

private:
    void ApplyImpacts(float sign);

    const Elements::ElementScriptableObject* m_Element = nullptr;
    Engine::Ref<EngineElement> m_EngineLeftElement;
    Engine::Ref<EngineElement> m_EngineRightElement;
    int m_EngineActiveCount = 0;
    float m_FuelConsumption = 0.0f;
    float m_ImpactedWear = 0.0f;
    Engine::Subscription m_EngineSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
