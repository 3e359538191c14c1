/*
 * Holds the missions on offer, the renewal timer and the stop time in memory, and writes each
 * change through to the preference store. Loading checks the list before use: an oversized one is
 * set aside and emptied, and sections that needed repair are stored again. Later changes edit the
 * list in memory and then store it whole through Save.
 */
#include "game/Data/SaveMissionManager.h"

#include "engine/Calendar/DateTime.h"
#include "game/Data/SavePreferencesManager.h"

#include <stdexcept>

namespace Brelto::Tidewake::Data
{

void SaveMissionManager::InitializePreferences()
{
    m_UpdateTimerValue = SavePreferencesManager::InitializeFloatValue(
        MISSION_UPDATE_TIMER_KEY, MISSION_UPDATE_TIMER_DEFAULT, 0.0f, MISSION_UPDATE_TIMER_DEFAULT);
    m_StopPlayTime = SavePreferencesManager::InitializeStringValue(MISSION_STOP_PLAY_TIME_KEY,
                                                                   Engine::DateTime::Now().ToGeneralString());
    const auto stored = SavePreferencesManager::InitializeClassValue(MISSION_ELEMENTS_KEY, Mission{});
    m_ElementMissions = stored ? stored->m_MissionsData : std::vector<MissionData>{};
    if (m_ElementMissions.size() > MAX_SAVED_MISSIONS)
    {
        // No set of missions comes near this: the list is damaged. It is kept aside, and a new set is drawn
        // when the missions are next shown.
        SavePreferencesManager::SetAside(
            MISSION_ELEMENTS_KEY, Engine::Preferences::Store().GetString(MISSION_ELEMENTS_KEY).value_or(""),
            std::to_string(m_ElementMissions.size()) + " missions, more than " +
                std::to_string(MAX_SAVED_MISSIONS));
        // The damaged text must be set aside before this point, because Save overwrites the same
        // key with an empty list.
        m_ElementMissions.clear();
        Save();
    }
    bool repaired = false;
    for (auto& mission : m_ElementMissions)
    {
        // Repair stands left of the || so that it runs for each mission; the other way round, the
        // first repair would short-circuit the rest.
        repaired = mission.m_SectionData.Repair() || repaired;
    }
    if (repaired)
    {
        Save();
    }
}

void SaveMissionManager::SetUpdateTimerValue(float newValue)
{
    m_UpdateTimerValue = newValue;
    SavePreferencesManager::SetFloatValue(MISSION_UPDATE_TIMER_KEY, m_UpdateTimerValue);
}

void SaveMissionManager::SetStopPlayTime()
{
    m_StopPlayTime = Engine::DateTime::Now().ToGeneralString();
    SavePreferencesManager::SetStringValue(MISSION_STOP_PLAY_TIME_KEY, m_StopPlayTime);
}

void SaveMissionManager::ClearAllMissions()
{
    m_ElementMissions.clear();
    Save();
}

void SaveMissionManager::AddNewMission(int missionId, int missionBoatId, const SectionData& sectionData,
                                       int missionJourneyId, bool missionDirection)
{
    // The new mission lands at the end of the list, and later calls find it by that position, not
    // by the missionId given here.
    m_ElementMissions.emplace_back(missionId, missionBoatId, sectionData, missionJourneyId, missionDirection);
    Save();
}

void SaveMissionManager::SetMissionToValidated(int Id)
{
    Mutable(Id).SetToValidated();
    Save();
}

const MissionData& SaveMissionManager::GetMission(int missionId) const
{
    if (missionId < 0 || static_cast<std::size_t>(missionId) >= m_ElementMissions.size())
    {
        throw std::out_of_range("mission " + std::to_string(missionId) + " is outside the " +
                                std::to_string(m_ElementMissions.size()) + " missions on offer");
    }
    return m_ElementMissions[static_cast<std::size_t>(missionId)];
}

MissionData& SaveMissionManager::Mutable(int missionId)
{
    // The cast is allowed because m_ElementMissions is not const in this non-const method, and it
    // reuses GetMission's range check. The caller has to call Save after its change.
    return const_cast<MissionData&>(GetMission(missionId));
}

void SaveMissionManager::Save() const
{
    SavePreferencesManager::SetClassValue(MISSION_ELEMENTS_KEY, Mission{m_ElementMissions});
}

} // namespace Brelto::Tidewake::Data
