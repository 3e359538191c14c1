#pragma once

#include <string>
#include <utility>

namespace Brelto::Tidewake::Journeys
{

// The voyage chosen for the next departure: where from, where to and how far, in countries-table rows.
class LevelDestination
{
public:
    static int DepartureID() { return m_DepartureID; }
    static void SetDepartureID(int departureID) { m_DepartureID = departureID; }
    static int DestinationID() { return m_DestinationID; }
    static void SetDestinationID(int destinationID) { m_DestinationID = destinationID; }
    static int RealDistance() { return m_RealDistance; }
    static void SetRealDistance(int realDistance) { m_RealDistance = realDistance; }

    // (departure name, destination name) from the countries table; empty for a row that does not exist.
    static std::pair<std::string, std::string> GetDepartureDestinationNames();
    // Bearing from the departure to the destination in degrees; 0 when either is not a country row or
    // both lie at the same point.
    static float GetAngleDirection();

private:
    static inline int m_DepartureID = -1;
    static inline int m_DestinationID = -1;
    static inline int m_RealDistance = 0;
};

} // namespace Brelto::Tidewake::Journeys
