/*
 * Holds the shared life cycle of the action panels. Initialize and Finish bracket the time section
 * subscription, while Initialization and Stop only toggle the root, so a closed panel still
 * receives time section events.
 */
#include "game/Interfaces/Voyage/MainAction.h"

#include "engine/Core/GameObject.h"
#include "game/Elements/ElementManager.h"
#include "game/Gameplay/LevelTime.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

void MainAction::Initialize()
{
    ResetAction();
    m_TimeSectionSubscription = Gameplay::LevelTime::OnTimeSectionFinished.Subscribe(
        [this](int index) { LevelTime_OnTimeSectionFinished(index); }, this);
}

void MainAction::Initialization()
{
    if (auto* root = m_Root.Get())
    {
        root->SetActive(true);
    }
}

void MainAction::Stop()
{
    if (auto* root = m_Root.Get())
    {
        root->SetActive(false);
    }
}

void MainAction::Finish()
{
    m_TimeSectionSubscription.Reset();
}

bool MainAction::IsShown() const
{
    const auto* root = m_Root.Get();
    return root != nullptr && root->IsActiveSelf();
}

// The ID list and the condition list run in parallel. With IDs {4, 7, 9} and conditions {80, 55},
// ID 7 sits at position 1 and gives 55; ID 9 sits at position 2, past the conditions, and gives 0,
// as does an ID not in the list.
double MainAction::MaintenanceOf(Data::SectionType sectionType, const ElementParameter& parameter)
{
    if (parameter._Element == nullptr)
    {
        return 0.0;
    }
    const auto* manager = Elements::ElementManager::GetElementManager(sectionType);
    if (manager == nullptr)
    {
        return 0.0;
    }
    const auto& ids = manager->GetImprovements();
    const auto& conditions = manager->GetMaintenances();
    const auto found = std::find(ids.begin(), ids.end(), parameter._ID);
    const auto position = static_cast<std::size_t>(found - ids.begin());
    return found != ids.end() && position < conditions.size() ? static_cast<double>(conditions[position])
                                                              : 0.0;
}

} // namespace Brelto::Tidewake::Interfaces
