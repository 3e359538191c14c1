#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Elements/StructureElementScriptableObject.h"
#include "game/Interfaces/Voyage/Element.h"

namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Interfaces
{

// A part of the hull or the rigging: intact, it adds its knots and fuel consumption to the voyage and may
// lengthen the wear life of another structure element; it wears with the wind (or the current).
class StructureElement : public Element
{
public:
    // (element, fuel consumption, knots)
    static inline Engine::Event<const Elements::StructureElementScriptableObject*, float, float> OnSendValues;

    void Initialize(StructureElement* impactedElement,
                    const Elements::StructureElementScriptableObject* element, float fuelConsumption,
                    float knotSpeed, float wear, float weatherKnotResistanceMax,
                    float currentKnotResistanceMax, double maintenanceValue, int id, float impactedWear);

    void Finish() override;
    void SaveCondition() override;
    void ChangeResistance() override;
    void SendValues() override {}
    void ElementDestroyed() override;
    void ResetElement() override;

    const Elements::StructureElementScriptableObject* Structure() const
    {
        return m_StructureElementScriptableObject;
    }

private:
    const Elements::StructureElementScriptableObject* m_StructureElementScriptableObject = nullptr;
    Engine::Ref<StructureElement> m_ImpactedElement;
    float m_FuelConsumption = 0.0f;
    float m_ImpactedWear = 0.0f;
};

} // namespace Brelto::Tidewake::Interfaces
