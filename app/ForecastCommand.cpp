/*
 * Turns a planned route and a number of days into one JSON line a day on standard output. The
 * options are checked first, then the saved game is opened for reading through SavedGameCopy and a
 * headless GameApp is started on it, since the country table and the controllers come with the
 * running game. Country IDs and saved dates are checked next, and only then is the route set and
 * each day asked of the wind, weather and current controllers. Errors go to standard error, so
 * standard output carries forecast lines alone.
 */
#include "app/ForecastCommand.h"

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/SavedGameCopy.h"
#include "engine/Calendar/DateTime.h"
#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/CsvHelperManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/CurrentController.h"
#include "game/Gameplay/LevelDate.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/NauticalController.h"
#include "game/Gameplay/VoyageDay.h"
#include "game/Gameplay/WeatherController.h"

#include <charconv>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

namespace Tidewake::App
{

namespace
{
namespace Gameplay = Brelto::Tidewake::Gameplay;
namespace Journeys = Brelto::Tidewake::Journeys;

constexpr const char* USAGE =
    "usage: tidewake forecast --departure ID --destination ID --days N [--data-dir DIR] [--assets DIR]\n";
// Inclusive upper bound of --days: 365 is accepted, 366 is refused.
constexpr int DAYS_MAX = 365;

// Accepts a text only when from_chars consumes all of it: "12" gives 12 and "-3" gives -3, while
// "12x", "+5", " 7" and a number too large for an int give nothing. A missing option also gives
// nothing, so the caller has a single case to test.
std::optional<int> ParseWhole(const std::optional<std::string>& text)
{
    if (!text || text->empty())
    {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size())
    {
        return std::nullopt;
    }
    return value;
}

// A null weather becomes an empty string, so the "weather" key is present in each line and entry.
std::string WeatherName(const Gameplay::WeatherController::Weather& weather)
{
    return weather != nullptr ? weather->m_Name : std::string();
}

// Status 2 marks bad input, the same value as GameApp::EXIT_BAD_DATA; a saved game that cannot be
// opened returns 1 instead.
int Fail(const std::string& message)
{
    std::cerr << "tidewake forecast: " << message << "\n";
    return 2;
}
} // namespace

int RunForecastCommand(const std::vector<std::string>& args)
{
    const OptionReader options(args);
    if (auto unknown =
            options.Problem({"--departure", "--destination", "--days", "--data-dir", "--assets"}, {}))
    {
        std::cerr << "tidewake forecast: " << *unknown << "\n" << USAGE;
        return 2;
    }
    const auto departure = ParseWhole(options.Value("--departure"));
    const auto destination = ParseWhole(options.Value("--destination"));
    const auto days = ParseWhole(options.Value("--days"));
    if (!departure || !destination || !days)
    {
        std::cerr << "tidewake forecast: --departure, --destination and --days need whole numbers\n" << USAGE;
        return 2;
    }
    if (*days < 1 || *days > DAYS_MAX)
    {
        return Fail("--days must lie between 1 and " + std::to_string(DAYS_MAX));
    }

    // The forecast reads the saved game's dates and changes nothing in it.
    SavedGameCopy saved;
    std::string error;
    if (!saved.Open(ResolveDataDir(options.Value("--data-dir").value_or("")), SavedGameCopy::Use::Read,
                    error))
    {
        std::cerr << "tidewake forecast: " << error << "\n";
        return 1;
    }
    // With the installed store in use, Start neither resolves a data folder nor takes its lock, so
    // --data-dir matters only to the copy opened above. `app` is declared after `saved` and so is
    // destroyed first: an early return below still quits the game while the copy exists.
    GameOptions gameOptions;
    gameOptions.m_Headless = true;
    gameOptions.m_UseInstalledStore = true;
    gameOptions.m_AssetsDir = options.Value("--assets").value_or("");
    GameApp app(gameOptions);
    if (const int status = app.Start(error); status != GameApp::EXIT_OK)
    {
        std::cerr << "tidewake forecast: " << error << "\n";
        return status;
    }

    auto* tables = Brelto::Tidewake::Game::CsvHelperManager::Instance();
    // The table exists only once the game has started, which is why the IDs are not checked along
    // with the other options. Without a table the count is 0 and the range test refuses every ID.
    const auto countryCount = tables != nullptr && tables->_CountriesCsvHelper() != nullptr
                                  ? static_cast<int>(tables->_CountriesCsvHelper()->GetCountryData().size())
                                  : 0;
    for (const auto& [name, id] :
         {std::pair{"--departure", *departure}, std::pair{"--destination", *destination}})
    {
        if (id < 0 || id >= countryCount)
        {
            return Fail(std::string(name) + " " + std::to_string(id) +
                        " is not a country of the table (0 to " + std::to_string(countryCount - 1) + ")");
        }
    }
    // Both saved dates must parse in the summary format before the first line is printed, so a
    // malformed one ends the run with a message and not with partial output.
    for (const auto& [what, text] :
         {std::pair{"player date", Gameplay::LevelDate::GetDepartureDate()},
          std::pair{"account creation date", Gameplay::LevelDate::GetCreateAccountDate()}})
    {
        if (!Engine::DateTime::ParseExact(text, Gameplay::LevelDate::SUMMARY_DATE_FORMAT))
        {
            return Fail(std::string("the saved ") + what + " \"" + text + "\" is not a date dd/MM/yyyy");
        }
    }

    // The route is global state, set before any controller is asked about a day.
    Gameplay::LevelDestination::SetDepartureID(*departure);
    Gameplay::LevelDestination::SetDestinationID(*destination);
    const auto* nautical = Gameplay::NauticalController::Instance();
    const auto* weathers = Gameplay::WeatherController::Instance();
    const auto* currents = Gameplay::CurrentController::Instance();
    const auto& library = Gameplay::VoyageDay::Library();
    // Days count from 0: --days 3 prints days 0, 1 and 2.
    for (int day = 0; day < *days; ++day)
    {
        const auto wind = nautical->GetRandomNautical(day);
        // An ordered object keeps its keys in the order they are assigned; moving an assignment
        // changes the printed line.
        nlohmann::ordered_json line;
        line["day"] = day;
        line["date"] = Gameplay::VoyageDay::Of(day).m_Date.Format(Gameplay::LevelDate::SUMMARY_DATE_FORMAT);
        line["power"] = wind.m_Power;
        line["angle"] = ShortestDouble(nautical->GetRandomNauticalAngle(day));
        // The band is derived from the same wind power as printed above, against the thresholds in
        // the voyage library.
        line["band"] = Gameplay::NauticalController::GetNauticalBand(wind.m_Power, library.m_NauticalPowers);
        line["weather"] = WeatherName(weathers->GetRandomWeather(day));
        line["current_power"] = ShortestDouble(currents->GetCurrentPower(day));
        line["current_angle"] = ShortestDouble(currents->GetCurrentDirection(day));
        line["subs"] = nlohmann::ordered_json::array();
        // Each day carries four sub-entries, indexed 0 to 3, whose position in the array is their
        // only index in the output.
        for (int sub = 0; sub < 4; ++sub)
        {
            const auto subWind = nautical->GetSubNautical(day, sub);
            const auto subCurrent = currents->GetSubCurrent(day, sub);
            nlohmann::ordered_json entry;
            entry["power"] = subWind.m_Power;
            entry["angle"] = ShortestDouble(nautical->GetSubNauticalAngle(day, sub));
            entry["weather"] = WeatherName(weathers->GetSubWeather(day, sub));
            entry["current_power"] = ShortestDouble(subCurrent.m_Power);
            entry["current_angle"] = ShortestDouble(currents->GetSubCurrentAngle(day, sub));
            line["subs"].push_back(entry);
        }
        // dump() without an indent writes no line breaks, which keeps one object to a line.
        std::cout << line.dump() << "\n";
    }
    // Ends the game before `saved` goes out of scope; the destructor of `app` then finds it
    // stopped and does nothing more.
    app.Quit();
    return 0;
}

} // namespace Tidewake::App
