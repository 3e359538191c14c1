#include "game/Gameplay/MissionReward.h"

#include "game/Data/Currencies.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SaveMissionManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/LevelMission.h"

#include <utility>

namespace Brelto::Tidewake::Gameplay
{

void MissionReward::WakeUp()
{
    m_SendValueSubscription = LevelGameplayData::OnSendValue.Subscribe(
        [this](bool win, float /*miles*/, float /*fuel*/) { Pay(win); }, this);
}

void MissionReward::TearDown()
{
    m_SendValueSubscription.Reset();
}

bool MissionReward::Pay(bool win)
{
    // A voyage that is not the owed mission's (the player left its navigation window) pays nothing.
    const int owed = std::exchange(m_OwedIndex, -1);
    if (!win || owed < 0 || owed != LevelMission::m_MissionIndex)
    {
        return false;
    }
    auto* save = Data::SaveManager::Instance();
    auto* missions = save != nullptr ? save->_SaveMissionManager() : nullptr;
    const auto* library = Game::LibraryManager::Instance();
    if (missions == nullptr || library == nullptr ||
        owed >= static_cast<int>(missions->_ElementMissions().size()))
    {
        return false;
    }
    const auto& mission = missions->GetMission(owed);
    // The owed mark, not the won mark, says whether it was paid: the win screen may mark it won first.
    if (mission.m_MissionId < 0 || mission.m_MissionId >= static_cast<int>(library->m_MissionElements.size()))
    {
        return false;
    }
    const auto& element = *library->m_MissionElements[static_cast<std::size_t>(mission.m_MissionId)];
    missions->SetMissionToValidated(owed);
    if (element.m_RewardSoftCurrency > 0)
    {
        Data::Currencies::AddSoftCurrency(element.m_RewardSoftCurrency);
    }
    if (element.m_RewardHardCurrency > 0)
    {
        Data::Currencies::AddHardCurrency(element.m_RewardHardCurrency);
    }
    if (element.m_RewardWeatherCurrency > 0)
    {
        Data::Currencies::AddWeatherTokenCurrency(element.m_RewardWeatherCurrency, false);
    }
    return true;
}

} // namespace Brelto::Tidewake::Gameplay
