/*
 * Collects owned, buyable and total element values for the boat or for one section and splits them
 * between a performance gauge and a comfort gauge, each of which may be absent.
 */
#include "game/Interfaces/Improvement/GaugeImprovementController.h"

#include "game/Elements/ElementManager.h"
#include "game/Interfaces/Improvement/GaugeImprovement.h"

namespace Brelto::Tidewake::Interfaces
{

void GaugeImprovementController::InitializationBoat(bool withAnimation)
{
    using Elements::ElementManager;
    Show(ElementManager::GetBoatElementValue(), ElementManager::GetBoatElementUnlockableValue(),
         ElementManager::GetBoatElementTotalValue(), withAnimation);
}

void GaugeImprovementController::InitializationSection(Data::SectionType sectionType, bool withAnimation)
{
    const auto* section = Elements::ElementManager::GetElementManager(sectionType);
    if (section == nullptr)
    {
        // A section without a manager resets the gauges, so they don't keep the values of the
        // section shown before.
        InitializationVoid();
        return;
    }
    Show(section->GetElementsValue(), section->GetElementsUnlockableValue(), section->GetElementsTotalValue(),
         withAnimation);
}

void GaugeImprovementController::InitializationVoid()
{
    Show({}, {}, {}, true);
}

void GaugeImprovementController::Show(Elements::ElementValues value, Elements::ElementValues unlockable,
                                      Elements::ElementValues total, bool withAnimation)
{
    if (GaugeImprovement* gauge = m_PerformanceGauge.Get())
    {
        // The buyable value is added to the owned one because both bars start from zero: 30 owned
        // and 20 buyable out of 100 give ratios of 0.3 and 0.5, so the preview shows 0.2 beyond
        // the owned bar.
        gauge->Initialization(value.m_PerformanceValue,
                              value.m_PerformanceValue + unlockable.m_PerformanceValue,
                              total.m_PerformanceValue, withAnimation);
    }
    if (GaugeImprovement* gauge = m_ComfortGauge.Get())
    {
        gauge->Initialization(value.m_ComfortValue, value.m_ComfortValue + unlockable.m_ComfortValue,
                              total.m_ComfortValue, withAnimation);
    }
}

} // namespace Brelto::Tidewake::Interfaces
