#pragma once

#include "engine/Core/Component.h"
#include "engine/Json/JsonRecord.h"
#include "game/Data/MissionData.h"
#include "game/Data/SectionData.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace Brelto::Tidewake::Data
{

// The missions on offer with their renewal timer. A mission is addressed by its position in the list
// (the same number as the launched mission's index); a position outside the list throws std::out_of_range
// and saves nothing.
class SaveMissionManager : public Engine::Component
{
public:
    static constexpr const char* MISSION_UPDATE_TIMER_KEY = "MissionUpdateTimer";
    static constexpr const char* MISSION_STOP_PLAY_TIME_KEY = "MissionStopPlayTime";
    static constexpr const char* MISSION_ELEMENTS_KEY = "MissionElements";
    // A saved list longer than this is damaged: a set holds a handful of missions.
    static constexpr std::size_t MAX_SAVED_MISSIONS = 100;
    // Serves as the first value, as the fallback and as the upper limit when the stored timer is
    // read.
    static constexpr float MISSION_UPDATE_TIMER_DEFAULT = 21600.0f;

    // The stored root of "MissionElements".
    struct Mission
    {
        std::vector<MissionData> m_MissionsData;
        bool operator==(const Mission&) const = default;
        ENGINE_JSON_RECORD(Mission, m_MissionsData)
    };

    template <typename T> using Section = SectionData::Section<T>;

    void InitializePreferences();
    void Initialization() { InitializePreferences(); }

    void SetUpdateTimerValue(float newValue);
    void SetStopPlayTime();
    void ClearAllMissions();
    void AddNewMission(int missionId, int missionBoatId, const SectionData& sectionData, int missionJourneyId,
                       bool missionDirection);
    void SetMissionToValidated(int Id);
    // The mission at that position; throws std::out_of_range outside the list.
    const MissionData& GetMission(int missionId) const;

    // Returns a copy, so later updates to the mission do not show in a list already fetched.
    template <typename T> std::vector<int> GetOverviewElements(int missionId, Section<T> section) const
    {
        return (GetMission(missionId).m_SectionData.*section)._Overviews;
    }
    // Mutable is called before Save, so a bad position throws with the store still untouched.
    template <typename T> void UpdateOverviewElement(int missionId, int index, int ID, Section<T> section)
    {
        SectionData::UpdateOverviewData(index, ID, Mutable(missionId).m_SectionData.*section);
        Save();
    }
    // A linear search through the type IDs of the chosen section; an empty list gives false.
    template <typename T> bool IsElementTypeIDExist(int missionId, int ID, Section<T> section) const
    {
        const auto& types = (GetMission(missionId).m_SectionData.*section)._ElementTypeIDs;
        return std::find(types.begin(), types.end(), ID) != types.end();
    }
    template <typename T> std::vector<int> GetNewElements(int missionId, Section<T> section) const
    {
        return (GetMission(missionId).m_SectionData.*section)._NewElementIDs;
    }
    template <typename T> void RemoveNewElementID(int missionId, int ID, Section<T> section)
    {
        SectionData::RemoveNewElementID(ID, Mutable(missionId).m_SectionData.*section);
        Save();
    }

    float _UpdateTimerValue() const { return m_UpdateTimerValue; }
    const std::string& _StopPlayTime() const { return m_StopPlayTime; }
    // Refers to the live list. Adding or clearing missions can invalidate iterators and element
    // references taken from it.
    const std::vector<MissionData>& _ElementMissions() const { return m_ElementMissions; }

private:
    // Changes made through this reference stay in memory until the caller calls Save.
    MissionData& Mutable(int missionId);
    // Serialises the complete list under MISSION_ELEMENTS_KEY and replaces what was stored there.
    void Save() const;

    float m_UpdateTimerValue = MISSION_UPDATE_TIMER_DEFAULT;
    std::string m_StopPlayTime;
    std::vector<MissionData> m_ElementMissions;
};

} // namespace Brelto::Tidewake::Data
