/*
 * Handles the wear and saving of one accessory row. An intact accessory counts as in use from its
 * reset on, with no button to start it.
 */
#include "game/Interfaces/Voyage/AccessoryElement.h"

#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Elements/ElementManager.h"

namespace Brelto::Tidewake::Interfaces
{

void AccessoryElement::Initialize(const Elements::ElementScriptableObject* element, float wear,
                                  float weatherKnotResistanceMax, float currentKnotResistanceMax,
                                  double maintenanceValue, int id)
{
    m_Element = element;
    Store(0.0f, wear, weatherKnotResistanceMax, currentKnotResistanceMax, maintenanceValue, id);
    ShowName(element);
    // Comes after Store because the reset reads the stored condition to decide the lock.
    ResetElement();
}

void AccessoryElement::ResetElement()
{
    Element::ResetElement();
    if (!m_Lock)
    {
        // The base reset leaves the element inactive, and ManualUpdate wears active ones only.
        ManageVisual(true);
    }
}

void AccessoryElement::ChangeResistance()
{
    // A wind of 10 against a resistance of 20 halves the base rate.
    m_WearDecrease = m_InitialWearDecrease * static_cast<double>(ResistanceRatio());
    ChangeWearEffect();
}

void AccessoryElement::Finish()
{
    SaveCondition();
}

void AccessoryElement::SaveCondition()
{
    if (m_Element != nullptr)
    {
        Elements::ElementManager::UpdateMaintenanceElement(Data::SectionType::Accessory, m_Id,
                                                           static_cast<float>(m_MaintenanceValue));
    }
}

} // namespace Brelto::Tidewake::Interfaces
