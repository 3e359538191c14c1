/*
 * Runs the two engines, the engine-room elements and the fuel gauge as one panel. ResetAction
 * fills them from the level's choices, Initialization and Stop open and close a period of use, and
 * ManualUpdate drives them in between. Finish closes the voyage and empties the element rows, so
 * ResetAction has to run before the panel can be used again. m_IsLock and m_IsFuel are the shared
 * switches: once NoFuel or Finish has set them, ManualUpdate does nothing until the next reset.
 */
#include "game/Interfaces/Voyage/EnginesAction.h"

#include "game/Elements/EngineElementScriptableObject.h"
#include "game/Gameplay/LevelElements.h"
#include "game/Gameplay/LevelFuel.h"
#include "game/Interfaces/Voyage/EngineElement.h"
#include "game/Interfaces/Voyage/Fuel.h"

namespace Brelto::Tidewake::Interfaces
{

void EnginesAction::ResetAction()
{
    m_EngineSystemElements.SetScene(GetScene());
    m_EngineSystemElements.Clear();
    const auto* elements = Gameplay::LevelElements::Instance();
    const auto* group = elements != nullptr ? elements->_LevelEngineElements() : nullptr;
    // Gives null for an empty slot and also for an element that is not an engine; the engine is
    // then initialized with zeros.
    auto engineOf = [](const ElementParameter& parameter)
    {
        return dynamic_cast<const Elements::EngineElementScriptableObject*>(parameter._Element.get());
    };
    // Without a level group both engines still get an empty parameter, so a reset also replaces
    // what they held from an earlier voyage.
    const std::pair<Engine::Ref<EngineElement>*, ElementParameter> engines[] = {
        {&m_FirstEngine, group != nullptr ? group->FirstEngine() : ElementParameter{}},
        {&m_SecondEngine, group != nullptr ? group->SecondEngine() : ElementParameter{}},
    };
    // The engines come before the engine-room elements, because EngineSystemElement::Initialize
    // adds its impacts to them at once.
    for (const auto& [ref, slot] : engines)
    {
        if (auto* engine = ref->Get())
        {
            const auto* catalogue = engineOf(slot);
            engine->Initialize(catalogue, catalogue ? catalogue->GetFuelConsumption() : 0.0f,
                               catalogue ? catalogue->GetKnotSpeed() : 0.0f,
                               catalogue ? catalogue->GetWearValue() : 0.0f,
                               catalogue ? catalogue->GetCurrentKnotResistanceMax() : 0.0f,
                               catalogue ? MaintenanceOf(Data::SectionType::Engine, slot) : 0.0, slot._ID);
        }
    }
    if (group != nullptr)
    {
        for (const ElementParameter& system : group->Engines())
        {
            const auto* catalogue = system._Element.get();
            EngineSystemElement& element = m_EngineSystemElements.Add();
            element.Initialize(catalogue, m_FirstEngine.Get(), m_SecondEngine.Get(),
                               catalogue ? catalogue->GetFuelConsumption() : 0.0f,
                               catalogue ? catalogue->GetKnotSpeed() : 0.0f,
                               catalogue ? catalogue->GetWearValue() : 0.0f,
                               MaintenanceOf(Data::SectionType::Engine, system), system._ID,
                               catalogue ? catalogue->GetImpactedWearValue() : 0.0f);
        }
    }
    if (auto* fuel = m_Fuel.Get())
    {
        // The gauge starts full; Initialization replaces this with the tank's real ratio.
        fuel->ManageVisual(1.0f);
    }
    // Undoes what NoFuel and Finish leave behind, so that ManualUpdate runs again.
    m_IsFuel = true;
    m_IsLock = false;
}

void EnginesAction::Initialization()
{
    MainAction::Initialization();
    if (auto* fuel = m_Fuel.Get())
    {
        const auto* tank = Gameplay::LevelFuel::Instance();
        // Without a tank the gauge shows full rather than empty.
        fuel->ManageVisual(tank != nullptr ? tank->FuelRatio() : 1.0f);
    }
    for (auto* engine : {m_FirstEngine.Get(), m_SecondEngine.Get()})
    {
        if (engine != nullptr)
        {
            engine->Initialization();
        }
    }
    m_EngineSystemElements.ForEach([](EngineSystemElement& element) { element.Initialization(); });
}

void EnginesAction::Stop()
{
    MainAction::Stop();
    // Just the two engines are stopped here. The engine-room elements keep their subscription to
    // the engines until Finish, so they still hear an engine's last announcement.
    for (auto* engine : {m_FirstEngine.Get(), m_SecondEngine.Get()})
    {
        if (engine != nullptr)
        {
            engine->Stop();
        }
    }
}

void EnginesAction::Finish()
{
    MainAction::Finish();
    m_IsLock = true;
    for (auto* engine : {m_FirstEngine.Get(), m_SecondEngine.Get()})
    {
        if (engine != nullptr)
        {
            engine->Finish();
        }
    }
    // Each element saves its condition in its own Finish, so this has to come before Clear removes
    // the rows.
    m_EngineSystemElements.ForEach([](EngineSystemElement& element) { element.Finish(); });
    m_EngineSystemElements.Clear();
}

void EnginesAction::SaveConditions()
{
    for (auto* engine : {m_FirstEngine.Get(), m_SecondEngine.Get()})
    {
        if (engine != nullptr)
        {
            engine->SaveCondition();
        }
    }
    m_EngineSystemElements.ForEach([](EngineSystemElement& element) { element.SaveCondition(); });
}

void EnginesAction::LevelTime_OnTimeSectionFinished(int index)
{
    for (auto* engine : {m_FirstEngine.Get(), m_SecondEngine.Get()})
    {
        if (engine != nullptr)
        {
            engine->ManageResistance(index);
        }
    }
    m_EngineSystemElements.ForEach([index](EngineSystemElement& element)
                                   { element.ManageResistance(index); });
}

void EnginesAction::ManualUpdate()
{
    // Any one of the three is enough to skip the whole step, the fuel gauge included.
    if (m_IsTutorial || !m_IsFuel || m_IsLock)
    {
        return;
    }
    if (auto* fuel = m_Fuel.Get())
    {
        const auto* tank = Gameplay::LevelFuel::Instance();
        fuel->ManageVisual(tank != nullptr ? tank->FuelRatio() : 1.0f);
    }
    for (auto* engine : {m_FirstEngine.Get(), m_SecondEngine.Get()})
    {
        if (engine != nullptr)
        {
            engine->ManualUpdate();
        }
    }
    m_EngineSystemElements.ForEach([](EngineSystemElement& element) { element.ManualUpdate(); });
}

// Puts the engines and the engine-room elements out of service, then locks the panel.
void EnginesAction::NoFuel()
{
    for (auto* engine : {m_FirstEngine.Get(), m_SecondEngine.Get()})
    {
        if (engine != nullptr)
        {
            engine->OutOfService();
        }
    }
    m_EngineSystemElements.ForEach([](EngineSystemElement& element) { element.OutOfService(); });
    m_IsLock = true;
    m_IsFuel = false;
    if (auto* fuel = m_Fuel.Get())
    {
        // Set to empty by hand, since ManualUpdate, which otherwise refreshes the gauge, returns
        // early from now on.
        fuel->ManageVisual(0.0f);
    }
}

} // namespace Brelto::Tidewake::Interfaces
