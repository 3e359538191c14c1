/*
 * A new boat starts with one destination entry at count 0; later wins go to the first entry with a
 * matching ID.
 */
#include "game/Data/BoatData.h"

namespace Brelto::Tidewake::Data
{

BoatData::BoatData(int ID) : _ID(ID), _LocationData{LocationData(NEW_BOAT_LOCATION_ID, 0)} {}

void BoatData::SetLocations(int ID, int countValue)
{
    for (auto& location : _LocationData)
    {
        if (location.m_LocationID == ID)
        {
            location.AddJourneyCount(countValue);
            return;
        }
    }
    _LocationData.emplace_back(ID, 1);
}

} // namespace Brelto::Tidewake::Data
