#pragma once

#include "game/Data/MissionData.h"

namespace Brelto::Tidewake::Gameplay
{

// The mission being prepared or sailed: its position in the saved mission list, -1 for a voyage that is
// not a mission.
class LevelMission
{
public:
    static inline int m_MissionIndex = -1;

    static int MissionIndex() { return m_MissionIndex; }
    static void SetMissionIndex(int missionIndex) { m_MissionIndex = missionIndex; }
    // No mission chosen, as when the game starts.
    static void Reset() { m_MissionIndex = -1; }

    // Whether the mission's boat and journey still exist in the catalogue. A saved mission that names
    // withdrawn content is skipped: it cannot be launched, and the next renewal of the list replaces it.
    static bool IsPlayable(const Data::MissionData& mission);
    // Sets the voyage's departure, destination and distance from the mission's journey and direction.
    // Returns false, changing nothing, when the mission index is outside the list or the mission is not
    // playable.
    static bool SetLevelDestination();
    // Loads the mission boat's element state into the element manager; false (nothing loaded) when the
    // mission index is outside the list or the mission is not playable.
    static bool SetBoatElements();
};

} // namespace Brelto::Tidewake::Gameplay
