#pragma once

#include "engine/Json/JsonRecord.h"

namespace Brelto::Tidewake::Data
{

// Voyages a boat has won that ended at one country.
class LocationData
{
public:
    LocationData() = default;
    LocationData(int id, int journeyCount)
        : m_LocationID(id), m_JourneyCount(static_cast<float>(journeyCount))
    {
    }

    void AddJourneyCount(int countValue) { m_JourneyCount += static_cast<float>(countValue); }

    int m_LocationID = 0;
    float m_JourneyCount = 0.0f;

    bool operator==(const LocationData&) const = default;
    ENGINE_JSON_RECORD(LocationData, m_LocationID, m_JourneyCount)
};

} // namespace Brelto::Tidewake::Data
