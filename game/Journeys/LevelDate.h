#pragma once

#include "engine/Calendar/DateTime.h"

#include <string>

namespace Brelto::Tidewake::Journeys
{

// The two calendar dates of the player record that the voyage draws depend on.
class LevelDate
{
public:
    static constexpr const char* SUMMARY_DATE_FORMAT = "dd/MM/yyyy";

    // The player's current in-game date, as saved.
    static std::string GetDepartureDate();
    // That date at midnight; today when the saved text does not read as a date.
    static Engine::DateTime GetDepartureDateTime();
    static std::string GetCreateAccountDate();
    static Engine::DateTime GetCreateAccountDateTime();
};

} // namespace Brelto::Tidewake::Journeys
