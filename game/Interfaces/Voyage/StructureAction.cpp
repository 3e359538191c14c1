/*
 * Rebuilds the structure rows from the level's list of structures, then passes each later call on
 * to every row. ResetAction has to run first, since it creates the rows and lifts the lock; Finish
 * saves the rows, drops them and locks the panel again.
 */
#include "game/Interfaces/Voyage/StructureAction.h"

#include "game/Gameplay/LevelElements.h"

namespace Brelto::Tidewake::Interfaces
{

void StructureAction::ResetAction()
{
    m_StructureElements.SetScene(GetScene());
    m_StructureElements.Clear();
    const auto* elements = Gameplay::LevelElements::Instance();
    const auto* group = elements != nullptr ? elements->_LevelStructureElements() : nullptr;
    if (group != nullptr)
    {
        for (const ElementParameter& parameter : group->Structures())
        {
            // An element of another type leaves this null: its row is still built, with zeros for
            // the catalogue figures and no impacted row.
            const auto* catalogue =
                dynamic_cast<const Elements::StructureElementScriptableObject*>(parameter._Element.get());
            const float impactedWear = catalogue != nullptr ? catalogue->GetImpactedWearValue() : 0.0f;
            StructureElement* impacted = nullptr;
            if (impactedWear != 0.0f && catalogue != nullptr)
            {
                // Takes the first matching row among those already built, so a structure has to
                // come after the one it impacts in the group's list. Searching before Add also
                // keeps a row from finding itself.
                m_StructureElements.ForEach(
                    [&](StructureElement& built)
                    {
                        if (impacted == nullptr && built.Structure() != nullptr &&
                            built.Structure()->m_StructureType == catalogue->m_ImpactedStructureType)
                        {
                            impacted = &built;
                        }
                    });
            }
            StructureElement& element = m_StructureElements.Add();
            element.Initialize(
                impacted, catalogue, catalogue ? catalogue->GetFuelConsumption() : 0.0f,
                catalogue ? catalogue->GetKnotSpeed() : 0.0f, catalogue ? catalogue->GetWearValue() : 0.0f,
                catalogue ? catalogue->GetWeatherKnotResistanceMax() : 0.0f,
                catalogue ? catalogue->GetCurrentKnotResistanceMax() : 0.0f,
                MaintenanceOf(Data::SectionType::Structure, parameter), parameter._ID, impactedWear);
        }
    }
    m_IsLock = false;
}

void StructureAction::Initialization()
{
    MainAction::Initialization();
    m_StructureElements.ForEach([](StructureElement& element) { element.Initialization(); });
}

void StructureAction::Finish()
{
    MainAction::Finish();
    m_IsLock = true;
    // Each row writes its condition back here, so this has to come before Clear, which drops the
    // rows.
    m_StructureElements.ForEach([](StructureElement& element) { element.Finish(); });
    m_StructureElements.Clear();
}

void StructureAction::SaveConditions()
{
    m_StructureElements.ForEach([](StructureElement& element) { element.SaveCondition(); });
}

void StructureAction::LevelTime_OnTimeSectionFinished(int index)
{
    m_StructureElements.ForEach([index](StructureElement& element) { element.ManageResistance(index); });
}

void StructureAction::ManualUpdate()
{
    // During the tutorial or while locked the rows get no frame updates.
    if (m_IsTutorial || m_IsLock)
    {
        return;
    }
    m_StructureElements.ForEach([](StructureElement& element) { element.ManualUpdate(); });
}

} // namespace Brelto::Tidewake::Interfaces
