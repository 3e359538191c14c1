/*
 * Adds a set of fuel, knot and wear impacts to the two engines, and sends them again with the
 * opposite sign when the element is destroyed. Initialize stores the amounts first, because
 * ResetElement then applies them through ApplyImpacts. After that the element listens to the
 * engines' shared OnSendValues event: an announcement makes it recount the running engines and
 * scale its own wear by that count. Finish ends the listening and saves the condition.
 */
#include "game/Interfaces/Voyage/EngineSystemElement.h"

#include "game/Elements/ElementManager.h"
#include "game/Interfaces/Voyage/EngineElement.h"

namespace Brelto::Tidewake::Interfaces
{

void EngineSystemElement::Initialize(const Elements::ElementScriptableObject* element,
                                     EngineElement* engineLeftElement, EngineElement* engineRightElement,
                                     float fuelConsumption, float knotSpeed, float wear,
                                     double maintenanceValue, int id, float impactedWear)
{
    m_Element = element;
    ShowName(element);
    m_EngineLeftElement =
        engineLeftElement != nullptr ? engineLeftElement->SelfRef<EngineElement>() : nullptr;
    m_EngineRightElement =
        engineRightElement != nullptr ? engineRightElement->SelfRef<EngineElement>() : nullptr;
    m_FuelConsumption = fuelConsumption;
    m_ImpactedWear = impactedWear;
    m_EngineActiveCount = 0;
    Store(knotSpeed, wear, 0.0f, 0.0f, maintenanceValue, id);
    ResetElement();
    m_EngineSubscription =
        EngineElement::OnSendValues.Subscribe([this](const Elements::EngineElementScriptableObject*, float,
                                                     float) { EngineElement_OnSendValues(); },
                                              this);
}

void EngineSystemElement::ResetElement()
{
    Element::ResetElement();
    // A locked element gives the engines nothing.
    if (!m_Lock)
    {
        ApplyImpacts(1.0f);
    }
}

void EngineSystemElement::ApplyImpacts(float sign)
{
    for (EngineElement* engine : {m_EngineLeftElement.Get(), m_EngineRightElement.Get()})
    {
        if (engine != nullptr)
        {
            engine->AddWear(sign * m_ImpactedWear);
            engine->AddImpacts(sign * m_FuelConsumption, sign * m_KnotSpeed);
        }
    }
}

void EngineSystemElement::EngineElement_OnSendValues()
{
    if (m_Lock)
    {
        return;
    }
    m_EngineActiveCount = 0;
    for (const EngineElement* engine : {m_EngineLeftElement.Get(), m_EngineRightElement.Get()})
    {
        // An engine whose knots have been brought down to 0 does not count, even while it is
        // active.
        if (engine != nullptr && engine->IsActive() && engine->KnotSpeed() > 0.0f)
        {
            ++m_EngineActiveCount;
        }
    }
    m_IsActive = m_EngineActiveCount > 0;
    ChangeResistance();
}

void EngineSystemElement::ChangeResistance()
{
    // Wear follows the count: an initial decrease of 0.2 gives 0.4 with two engines running, 0.2
    // with one and 0 with none.
    m_WearDecrease = m_InitialWearDecrease * static_cast<double>(m_EngineActiveCount);
    ChangeWearEffect();
}

void EngineSystemElement::ElementDestroyed()
{
    Element::ElementDestroyed();
    m_EngineActiveCount = 0;
    // The amounts are those of the reset with the sign turned: an impact of 3 knots goes out as
    // -3.
    ApplyImpacts(-1.0f);
}

void EngineSystemElement::Finish()
{
    m_EngineSubscription.Reset();
    SaveCondition();
}

void EngineSystemElement::SaveCondition()
{
    // A slot without an element has no condition to write back.
    if (m_Element != nullptr)
    {
        Elements::ElementManager::UpdateMaintenanceElement(Data::SectionType::Engine, m_Id,
                                                           static_cast<float>(m_MaintenanceValue));
    }
}

} // namespace Brelto::Tidewake::Interfaces
