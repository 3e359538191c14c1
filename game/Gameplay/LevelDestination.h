#pragma once

#include "game/Journeys/JourneyScriptableObject.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Brelto::Tidewake::Gameplay
{

// The voyage chosen: departure and destination (rows of the countries table) and its length in whole
// nautical miles. Kept across voyages until the next choice.
class LevelDestination
{
public:
    static inline int m_DepartureID = -1;
    static inline int m_DestinationID = -1;
    static inline int m_RealDistance = 0;

    static int DepartureID() { return m_DepartureID; }
    static void SetDepartureID(int value) { m_DepartureID = value; }
    static int DestinationID() { return m_DestinationID; }
    static void SetDestinationID(int value) { m_DestinationID = value; }
    static int RealDistance() { return m_RealDistance; }
    static void SetRealDistance(int value) { m_RealDistance = value; }
    // No voyage chosen, as when the game starts.
    static void Reset()
    {
        m_DepartureID = -1;
        m_DestinationID = -1;
        m_RealDistance = 0;
    }

    // The library's first journey joining the departure and destination, in either direction; none when
    // no journey joins them.
    static const Journeys::JourneyScriptableObject* GetJourney();
    static const Journeys::JourneyScriptableObject*
    FindJourney(const std::vector<std::shared_ptr<const Journeys::JourneyScriptableObject>>& journeys,
                int departureID, int destinationID);
    // The two countries' names (localization keys). Throws std::out_of_range for an ID outside the table.
    static std::pair<std::string, std::string> GetDepartureDestinationNames();
    // Course from the departure to the destination in degrees, from their points on the unit sphere. Throws
    // std::out_of_range for an ID outside the countries table.
    static float GetAngleDirection();
    static float ComputeAngleDirection(float departureLatitude, float departureLongitude,
                                       float destinationLatitude, float destinationLongitude);
    // Journey kilometres as whole nautical miles, halves to even.
    static int ToRealDistance(float kilometres);
};

} // namespace Brelto::Tidewake::Gameplay
