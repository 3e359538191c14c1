/*
 * Fills the accessory panel with one row per accessory in the level's group and passes the panel's
 * calls on to those rows. ResetAction rebuilds the rows and unlocks the panel, and Initialization
 * then starts the rows it finds. Finish locks the panel, finishes the rows and removes them.
 */
#include "game/Interfaces/Voyage/AccessoryAction.h"

#include "game/Gameplay/LevelElements.h"

namespace Brelto::Tidewake::Interfaces
{

void AccessoryAction::ResetAction()
{
    m_AccessoryElements.SetScene(GetScene());
    m_AccessoryElements.Clear();
    const auto* elements = Gameplay::LevelElements::Instance();
    const auto* group = elements != nullptr ? elements->_LevelAccessoryElements() : nullptr;
    if (group != nullptr)
    {
        for (const ElementParameter& parameter : group->Accessories())
        {
            // An accessory without a catalogue entry still gets a row, but with a wear life of 0
            // it does not wear, and it saves nothing.
            const auto* catalogue = parameter._Element.get();
            AccessoryElement& element = m_AccessoryElements.Add();
            element.Initialize(catalogue, catalogue ? catalogue->GetWearValue() : 0.0f,
                               catalogue ? catalogue->GetWeatherKnotResistanceMax() : 0.0f,
                               catalogue ? catalogue->GetCurrentKnotResistanceMax() : 0.0f,
                               MaintenanceOf(Data::SectionType::Accessory, parameter), parameter._ID);
        }
    }
    m_IsLock = false;
}

void AccessoryAction::Initialization()
{
    MainAction::Initialization();
    m_AccessoryElements.ForEach([](AccessoryElement& element) { element.Initialization(); });
}

void AccessoryAction::Finish()
{
    MainAction::Finish();
    m_IsLock = true;
    // Each row writes its condition in Finish, so this has to run before Clear drops the rows.
    m_AccessoryElements.ForEach([](AccessoryElement& element) { element.Finish(); });
    m_AccessoryElements.Clear();
}

void AccessoryAction::SaveConditions()
{
    m_AccessoryElements.ForEach([](AccessoryElement& element) { element.SaveCondition(); });
}

void AccessoryAction::LevelTime_OnTimeSectionFinished(int index)
{
    m_AccessoryElements.ForEach([index](AccessoryElement& element) { element.ManageResistance(index); });
}

void AccessoryAction::ManualUpdate()
{
    // While either flag is set the rows get no update, so their condition stands still.
    if (m_IsTutorial || m_IsLock)
    {
        return;
    }
    m_AccessoryElements.ForEach([](AccessoryElement& element) { element.ManualUpdate(); });
}

} // namespace Brelto::Tidewake::Interfaces
