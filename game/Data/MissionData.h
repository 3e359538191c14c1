#pragma once

#include "engine/Json/JsonRecord.h"
#include "game/Data/SectionData.h"

namespace Brelto::Tidewake::Data
{

// One mission on offer: its template, the boat it lends with that boat's element state, the journey and
// the direction to sail it, and whether it has been won.
class MissionData
{
public:
    MissionData() = default;
    MissionData(int missionId, int missionBoatId, const SectionData& sectionData, int missionJourneyId,
                bool missionDirection)
        : m_MissionId(missionId), m_MissionBoatId(missionBoatId), m_SectionData(sectionData),
          m_MissionJourneyId(missionJourneyId), m_MissionDirection(missionDirection)
    {
    }

    void SetToValidated() { m_MissionValidated = true; }

    int m_MissionId = -1;
    int m_MissionBoatId = -1;
    SectionData m_SectionData;
    int m_MissionJourneyId = -1;
    bool m_MissionDirection = false;
    bool m_MissionValidated = false;

    bool operator==(const MissionData&) const = default;
    ENGINE_JSON_RECORD(MissionData, m_MissionId, m_MissionBoatId, m_SectionData, m_MissionJourneyId,
                       m_MissionDirection, m_MissionValidated)
};

} // namespace Brelto::Tidewake::Data
