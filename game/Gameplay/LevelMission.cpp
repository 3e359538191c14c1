/*
 * Turns the selected mission index into voyage settings. Both setters fetch the mission through
 * one lookup, which gives null unless the save data, the list entry and the mission's boat and
 * journey are all there. They stop on null before writing anything, so the steps after that test
 * can rely on the library entries.
 */
#include "game/Gameplay/LevelMission.h"

#include "game/Data/SaveManager.h"
#include "game/Data/SaveMissionManager.h"
#include "game/Elements/ElementManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelDestination.h"

namespace Brelto::Tidewake::Gameplay
{

namespace
{
const Data::MissionData* CurrentMission()
{
    auto* save = Data::SaveManager::Instance();
    auto* missions = save ? save->_SaveMissionManager() : nullptr;
    // The negative test has to come before the cast: -1 as a std::size_t is a huge number, and the
    // index must lie within the list before GetMission is called.
    if (missions == nullptr || LevelMission::m_MissionIndex < 0 ||
        static_cast<std::size_t>(LevelMission::m_MissionIndex) >= missions->_ElementMissions().size())
    {
        return nullptr;
    }
    const auto& mission = missions->GetMission(LevelMission::m_MissionIndex);
    return LevelMission::IsPlayable(mission) ? &mission : nullptr;
}
} // namespace

bool LevelMission::IsPlayable(const Data::MissionData& mission)
{
    const auto* library = Game::LibraryManager::Instance();
    return library != nullptr && library->GetBoat(mission.m_MissionBoatId) != nullptr &&
           library->GetJourney(mission.m_MissionJourneyId) != nullptr;
}

bool LevelMission::SetLevelDestination()
{
    const auto* mission = CurrentMission();
    if (mission == nullptr)
    {
        return false;
    }
    // No null test is needed here, since CurrentMission has just found the library and this
    // journey through IsPlayable.
    const auto* journey = Game::LibraryManager::Instance()->GetJourney(mission->m_MissionJourneyId);
    const int first = journey->FirstIndex();
    const int last = journey->LastIndex();
    LevelDestination::m_DepartureID = mission->m_MissionDirection ? first : last;
    LevelDestination::m_DestinationID = mission->m_MissionDirection ? last : first;
    LevelDestination::m_RealDistance = LevelDestination::ToRealDistance(journey->m_JourneyDistance);
    return true;
}

bool LevelMission::SetBoatElements()
{
    const auto* mission = CurrentMission();
    if (mission == nullptr)
    {
        return false;
    }
    Elements::ElementManager::InitializationMission(mission->m_MissionBoatId, mission->m_SectionData);
    return true;
}

} // namespace Brelto::Tidewake::Gameplay
