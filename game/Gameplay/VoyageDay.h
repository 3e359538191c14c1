#pragma once

#include "engine/Calendar/DateTime.h"

#include <cstdint>
#include <string>

namespace Brelto::Tidewake::Game
{
class LibraryManager;
}

namespace Brelto::Tidewake::Journeys
{
class JourneyScriptableObject;
}

namespace Brelto::Tidewake::Gameplay
{

// One day of the planned or running voyage as the wind, weather and current draws see it: its date, the
// seed every draw of that day starts from, and whether the player's account is still young enough for the
// gentle tutorial weather.
class VoyageDay
{
public:
    // Day `dayAddedCount` of the voyage (0 on the day of departure), from the saved player and account dates.
    static VoyageDay Of(int dayAddedCount);
    // The same for explicit dates; `weatherDayTutorial` is the length of the tutorial period in days.
    static VoyageDay Of(const Engine::DateTime& departure, const Engine::DateTime& account, int dayAddedCount,
                        int weatherDayTutorial);

    // Low 32 bits of the tick count of the date at midnight: every time of a day gives the same seed.
    static std::uint32_t SeedOf(const Engine::DateTime& date);

    // The scene's game library, or one with the default tuning when none is loaded.
    static const Game::LibraryManager& Library();

    // Sea area of the departure country (empty when the departure is not a row of the countries table).
    static std::string DepartureLocation();
    // Sea area whose climate a section of day n sails in (section -1: the day as a whole): during a voyage
    // the area of the route where the boat was when that section began (LevelTime::SectionArea), before
    // and after one the departure's, so the forecast shows the harbour's days.
    static std::string SeaArea(int dayAddedCount, int subIndex = -1);
    // Sea area of the route point reached at `progress` (0 at the departure, 1 at the destination): that of
    // the harbour or waypoint nearest along the route. Empty without a journey or a countries table.
    static std::string AreaAlongRoute(const Journeys::JourneyScriptableObject& journey, int departureID,
                                      float progress);
    // Bearing from the departure to the destination, degrees.
    static float CourseAngle();

    std::uint32_t SubSeed(int subIndex) const { return m_DaySeed + static_cast<std::uint32_t>(subIndex); }
    int Month() const { return m_Date.Month(); }

    Engine::DateTime m_Date;
    std::uint32_t m_DaySeed = 0;
    bool m_IsTutorial = false;
};

} // namespace Brelto::Tidewake::Gameplay
