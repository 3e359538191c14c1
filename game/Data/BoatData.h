#pragma once

#include "engine/Json/JsonRecord.h"
#include "game/Data/LocationData.h"
#include "game/Data/SectionData.h"

#include <string>
#include <vector>

namespace Brelto::Tidewake::Data
{

// One owned boat as saved: which catalogue boat, its content version, miles, location, name, element state
// and voyages won per destination.
class BoatData
{
public:
    static constexpr int NEW_BOAT_LOCATION_ID = 1;

    BoatData() = default;
    explicit BoatData(int ID);

    void SetVersion(int version) { _Version = version; }
    void SetMilles(float milles) { _Milles = milles; }
    void SetLocationID(int locationID) { _LocationID = locationID; }
    void SetBoatName(const std::string& boatName) { _BoatName = boatName; }
    void SetSectionData(const SectionData& sectionData) { _SectionData = sectionData; }
    // Adds to the count of an existing destination entry, or appends one with count 1.
    void SetLocations(int ID, int countValue);

    int _ID = -1;
    int _Version = 0;
    float _Milles = 0.0f;
    int _LocationID = NEW_BOAT_LOCATION_ID;
    std::string _BoatName;
    SectionData _SectionData;
    std::vector<LocationData> _LocationData;

    bool operator==(const BoatData&) const = default;
    ENGINE_JSON_RECORD(BoatData, _ID, _Version, _Milles, _LocationID, _BoatName, _SectionData, _LocationData)
};

} // namespace Brelto::Tidewake::Data
