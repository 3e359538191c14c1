/*
 * Feeds the wear gauge and the broken and worn counts for the whole boat, for one section or for
 * nothing. The three Initialization methods only gather numbers, and Show passes them to whichever
 * widgets are attached.
 */
#include "game/Interfaces/Hangar/GaugeWearController.h"

#include "engine/UI/Text.h"
#include "game/Elements/BoatCondition.h"
#include "game/Elements/ElementManager.h"
#include "game/Interfaces/Hangar/GaugeWear.h"
#include "game/Interfaces/Kit/WearCounts.h"

namespace Brelto::Tidewake::Interfaces
{

void GaugeWearController::InitializationBoat(bool withAnimation)
{
    using Elements::ElementManager;
    Show(ElementManager::GetBoatConditionShare(), 1.0f, ElementManager::GetElementAllDestroyCount(),
         ElementManager::GetElementAllWearCount(), withAnimation);
}

void GaugeWearController::InitializationSection(Data::SectionType sectionType, bool withAnimation)
{
    const auto* section = Elements::ElementManager::GetElementManager(sectionType);
    if (section == nullptr)
    {
        InitializationVoid();
        return;
    }
    // A section without parts gets a maximum of 0, the same as the void state, while one with
    // parts is measured against 1.
    Show(Elements::BoatCondition::Share(section->GetConditionShares(), section->GetPartCount()),
         section->GetPartCount() > 0 ? 1.0f : 0.0f, section->GetDestroyCount(), section->GetWearCount(),
         withAnimation);
}

void GaugeWearController::InitializationVoid()
{
    // Takes no animation choice from the caller: emptying the gauge is always animated, even when
    // InitializationSection was asked not to.
    Show(0.0f, 0.0f, 0, 0, true);
}

void GaugeWearController::Show(float value, float maxValue, int destroyed, int worn, bool withAnimation)
{
    if (GaugeWear* gauge = m_WearGauge.Get())
    {
        gauge->Initialization(value, maxValue, withAnimation);
    }
    if (Engine::UI::Text* text = m_MaintenanceElementDestroy.Get())
    {
        text->m_Text = WearCounts::Broken(destroyed);
    }
    if (Engine::UI::Text* text = m_MaintenanceElementWear.Get())
    {
        text->m_Text = WearCounts::Worn(worn);
    }
}

} // namespace Brelto::Tidewake::Interfaces
