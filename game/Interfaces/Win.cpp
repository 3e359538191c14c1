#include "game/Interfaces/Win.h"

#include "game/Data/Currencies.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SaveMissionManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelMission.h"
#include "game/Gameplay/VoyageDay.h"
#include "game/Interfaces/MissionElementScriptableObject.h"

namespace Brelto::Tidewake::Interfaces
{

void Win::SetValue(float travelledDistance, float fuelUsed)
{
    m_MissionSoftCurrencyValue = m_MissionHardCurrencyValue = m_MissionWeatherCurrencyValue = 0;
    const int mission = Gameplay::LevelMission::m_MissionIndex;
    auto* save = Data::SaveManager::Instance();
    auto* missions = save != nullptr ? save->_SaveMissionManager() : nullptr;
    const bool isMission = mission >= 0 && missions != nullptr &&
                           static_cast<std::size_t>(mission) < missions->_ElementMissions().size();
    if (isMission)
    {
        const int missionId = missions->_ElementMissions()[static_cast<std::size_t>(mission)].m_MissionId;
        for (const auto& element : Gameplay::VoyageDay::Library().m_MissionElements)
        {
            if (element != nullptr && element->m_Id == missionId)
            {
                m_MissionSoftCurrencyValue = element->m_RewardSoftCurrency;
                m_MissionHardCurrencyValue = element->m_RewardHardCurrency;
                m_MissionWeatherCurrencyValue = element->m_RewardWeatherCurrency;
                break;
            }
        }
        missions->SetMissionToValidated(mission);
    }
    Condition::SetValue(travelledDistance, fuelUsed);
    if (isMission)
    {
        Data::Currencies::AddSoftCurrency(m_MissionSoftCurrencyValue);
        Data::Currencies::AddHardCurrency(m_MissionHardCurrencyValue);
        Data::Currencies::AddWeatherTokenCurrency(m_MissionWeatherCurrencyValue, false);
    }
    SendEndLevel(true, fuelUsed);
}

} // namespace Brelto::Tidewake::Interfaces
