/*
 * Marks the mission just sailed as validated, then passes the distance and fuel to the base class;
 * a negative mission index skips the first step.
 */
#include "game/Interfaces/Win.h"

#include "game/Data/SaveManager.h"
#include "game/Data/SaveMissionManager.h"
#include "game/Gameplay/LevelMission.h"

namespace Brelto::Tidewake::Interfaces
{

void Win::SetValue(float travelledDistance, float fuelUsed)
{
    const int mission = Gameplay::LevelMission::m_MissionIndex;
    if (mission >= 0)
    {
        auto* save = Data::SaveManager::Instance();
        auto* missions = save != nullptr ? save->_SaveMissionManager() : nullptr;
        // An index past the saved missions is ignored, and the base call below still runs.
        if (missions != nullptr && static_cast<std::size_t>(mission) < missions->_ElementMissions().size())
        {
            missions->SetMissionToValidated(mission);
        }
    }
    Condition::SetValue(travelledDistance, fuelUsed);
}

} // namespace Brelto::Tidewake::Interfaces
