/*
 * Sails one voyage without a window and prints it as JSON lines. The order matters: SavedGameCopy
 * installs a copy of the saved game, GameApp starts on that store, Board and the LevelDestination
 * setters prepare the voyage, and VoyageAutopilot sails it. Only with --save do the changed values
 * go back to the file, after the app has quit.
 */
#include "app/SailCommand.h"

#include "app/Boarding.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/SavedGameCopy.h"
#include "app/VoyageAutopilot.h"
#include "game/Boats/BoatGrant.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Elements/ElementManager.h"
#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/CsvHelperManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Journeys/JourneyScriptableObject.h"

#include <charconv>
#include <iostream>

namespace Tidewake::App
{

namespace
{
namespace Tidewake = Brelto::Tidewake;

constexpr const char* USAGE =
    "usage: tidewake sail --departure ID --destination ID [--boat ID] [--data-dir DIR] "
    "[--assets DIR] [--save]\n";
// A voyage still at sea after this many days is given up.
constexpr int DAY_LIMIT = 60;

// Accepts text only if all of it is one whole number that fits an int: "12" gives 12, while "12a",
// "+12", an empty text and a missing option give nothing.
std::optional<int> Whole(const std::optional<std::string>& text)
{
    if (!text || text->empty())
    {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    return error == std::errc() && end == text->data() + text->size() ? std::optional(value) : std::nullopt;
}

int Refuse(const std::string& message)
{
    std::cerr << "tidewake sail: " << message << "\n";
    return GameApp::EXIT_BAD_DATA;
}

} // namespace

int RunSailCommand(const std::vector<std::string>& args)
{
    const OptionReader options(args);
    if (auto unknown =
            options.Problem({"--departure", "--destination", "--boat", "--data-dir", "--assets"}, {"--save"}))
    {
        return Refuse(*unknown + "\n" + USAGE);
    }
    const auto departure = Whole(options.Value("--departure"));
    const auto destination = Whole(options.Value("--destination"));
    const auto boatText = options.Value("--boat");
    const auto boatID = Whole(boatText);
    // A missing --boat is allowed, but one that does not parse is refused; boatText tells the two
    // apart.
    if (!departure || !destination || (boatText && !boatID))
    {
        return Refuse(std::string("--departure and --destination (and --boat) need whole numbers\n") + USAGE);
    }
    const bool save = options.Flag("--save");

    // Must be open before GameApp starts, since m_UseInstalledStore makes the game take the store
    // installed here. It lives to the end of the function, so with --save its lock is held until
    // the values are written.
    SavedGameCopy saved;
    std::string error;
    if (!saved.Open(ResolveDataDir(options.Value("--data-dir").value_or("")),
                    save ? SavedGameCopy::Use::Write : SavedGameCopy::Use::Read, error))
    {
        std::cerr << "tidewake sail: " << error << "\n";
        return GameApp::EXIT_FAILURE_STATUS;
    }
    GameOptions gameOptions;
    gameOptions.m_Headless = true;
    gameOptions.m_UseInstalledStore = true;
    gameOptions.m_FixedDeltaTime = VoyageAutopilot::FRAME_SECONDS;
    gameOptions.m_AssetsDir = options.Value("--assets").value_or("");
    GameApp app(gameOptions);
    if (const int status = app.Start(error); status != GameApp::EXIT_OK)
    {
        std::cerr << "tidewake sail: " << error << "\n";
        return status;
    }
    // Tidewake here is the alias declared above for Brelto::Tidewake, not the namespace around
    // this function.
    const auto& journeys = Tidewake::Game::LibraryManager::Instance()->m_JourneyScriptableObjects;
    const auto* journey =
        Tidewake::Gameplay::LevelDestination::FindJourney(journeys, *departure, *destination);
    if (journey == nullptr)
    {
        return Refuse("no journey joins " + std::to_string(*departure) + " and " +
                      std::to_string(*destination));
    }
    // An empty text means the boat is ready; anything else is the reason for the refusal.
    if (const std::string refusal = Board(boatID, save); !refusal.empty())
    {
        return Refuse(refusal);
    }
    // The voyage is passed through static state, so these three must be set before the autopilot
    // sails.
    Tidewake::Gameplay::LevelDestination::SetDepartureID(*departure);
    Tidewake::Gameplay::LevelDestination::SetDestinationID(*destination);
    Tidewake::Gameplay::LevelDestination::SetRealDistance(
        Tidewake::Gameplay::LevelDestination::ToRealDistance(journey->m_JourneyDistance));

    VoyageAutopilot autopilot(app);
    const auto result = autopilot.Sail(DAY_LIMIT, [](const nlohmann::ordered_json& line)
                                       { std::cout << line.dump() << "\n"; });
    nlohmann::ordered_json last;
    last["result"] = result.m_Won ? "won" : "lost";
    if (!result.m_Won)
    {
        last["reason"] = result.m_Reason;
    }
    last["days"] = result.m_Days;
    // Rewards stand beside the other keys, not in an object of their own, so one named "result" or
    // "days" would replace that value.
    for (const auto& [key, value] : result.m_Rewards.items())
    {
        last[key] = value;
    }
    std::cout << last.dump() << "\n";
    app.Quit();
    // A lost voyage is written back too and also ends with EXIT_OK; only the printed result tells
    // it from a won one.
    if (save && !saved.WriteBack(error))
    {
        std::cerr << "tidewake sail: " << error << "\n";
        return GameApp::EXIT_FAILURE_STATUS;
    }
    return GameApp::EXIT_OK;
}

} // namespace Tidewake::App
