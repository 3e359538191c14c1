#pragma once

#include "engine/Calendar/DateTime.h"

#include <optional>
#include <string>

namespace Brelto::Tidewake::Gameplay
{

// The two calendar dates of the player record: the in-game date of the next departure and the date the
// account was created.
class LevelDate
{
public:
    static constexpr const char* SUMMARY_DATE_FORMAT = "dd/MM/yyyy";

    static std::string GetDepartureDate();
    // Nothing when the saved text is not a "dd/MM/yyyy" date.
    static std::optional<Engine::DateTime> GetDepartureDateTime();
    static std::string GetCreateAccountDate();
    static std::optional<Engine::DateTime> GetCreateAccountDateTime();
};

} // namespace Brelto::Tidewake::Gameplay
