/*
 * Keeps one structure part's effect on the voyage in step with its state. Setting up or resetting
 * an unlocked part announces its fuel use and knots and adds wear to the part it impacts;
 * destruction takes that wear back and announces zeros.
 */
#include "game/Interfaces/Voyage/StructureElement.h"

#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Elements/ElementManager.h"

namespace Brelto::Tidewake::Interfaces
{

void StructureElement::Initialize(StructureElement* impactedElement,
                                  const Elements::StructureElementScriptableObject* element,
                                  float fuelConsumption, float knotSpeed, float wear,
                                  float weatherKnotResistanceMax, float currentKnotResistanceMax,
                                  double maintenanceValue, int id, float impactedWear)
{
    m_ImpactedElement = impactedElement != nullptr ? impactedElement->SelfRef<StructureElement>() : nullptr;
    m_StructureElementScriptableObject = element;
    m_FuelConsumption = fuelConsumption;
    m_ImpactedWear = impactedWear;
    Store(knotSpeed, wear, weatherKnotResistanceMax, currentKnotResistanceMax, maintenanceValue, id);
    ShowName(element);
    // Comes last because the reset already uses the impacted row, its wear bonus and the stored
    // knots.
    ResetElement();
}

void StructureElement::ResetElement()
{
    Element::ResetElement();
    // A locked part stops here, before it adds any wear or sends its values.
    if (m_Lock)
    {
        return;
    }
    ManageVisual(true);
    if (auto* impacted = m_ImpactedElement.Get())
    {
        impacted->AddWear(m_ImpactedWear);
    }
    OnSendValues.Invoke(m_StructureElementScriptableObject, m_FuelConsumption, m_KnotSpeed);
}

void StructureElement::ChangeResistance()
{
    // Scaled from the initial decrease, not the current one, so repeated calls don't compound: 2.0
    // at a ratio of 1.5 gives 3.0 each time.
    m_WearDecrease = m_InitialWearDecrease * static_cast<double>(ResistanceRatio());
    ChangeWearEffect();
}

void StructureElement::ElementDestroyed()
{
    Element::ElementDestroyed();
    if (auto* impacted = m_ImpactedElement.Get())
    {
        // The exact opposite of the amount ResetElement added.
        impacted->AddWear(-m_ImpactedWear);
    }
    OnSendValues.Invoke(m_StructureElementScriptableObject, 0.0f, 0.0f);
}

void StructureElement::Finish()
{
    SaveCondition();
}

void StructureElement::SaveCondition()
{
    if (m_StructureElementScriptableObject != nullptr)
    {
        Elements::ElementManager::UpdateMaintenanceElement(Data::SectionType::Structure, m_Id,
                                                           static_cast<float>(m_MaintenanceValue));
    }
}

} // namespace Brelto::Tidewake::Interfaces
