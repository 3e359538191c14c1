/*
 * Adds a boat or an amount of one currency to a saved game from the command line. The arguments
 * are checked before anything is opened; then a SavedGameCopy is opened for writing and a headless
 * GameApp is started on it, so that Give works through the game's own managers. The order at the
 * end matters: the game quits first, and the copy is written back only if the grant was not
 * refused.
 */
#include "app/GrantCommand.h"

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/SavedGameCopy.h"
#include "game/Boats/BoatGrant.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Data/Currencies.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Game/LibraryManager.h"

#include <charconv>
#include <iostream>

namespace Tidewake::App
{

namespace
{
namespace Tidewake = Brelto::Tidewake;

constexpr const char* USAGE =
    "usage: tidewake grant boat ID | coins N | diamonds N | tokens N [--data-dir DIR] [--assets DIR]\n";

// For bad arguments and refused grants alike, with status 2; a saved game that cannot be opened or
// written back returns 1.
int Refuse(const std::string& message)
{
    std::cerr << "tidewake grant: " << message << "\n";
    return GameApp::EXIT_BAD_DATA;
}

// The grant itself, on the running game; an empty text when it was given.
std::string Give(const std::string& kind, int amount)
{
    // For a boat, `amount` is the catalogue ID and not a quantity. Negative IDs get this far, as
    // the caller's sign check skips boats, and are left to the catalogue lookup.
    if (kind == "boat")
    {
        const auto* library = Tidewake::Game::LibraryManager::Instance();
        const Tidewake::Boats::BoatScriptableObject* boat =
            library != nullptr ? library->GetBoat(amount) : nullptr;
        if (boat == nullptr)
        {
            return "there is no boat " + std::to_string(amount) + " in the catalogue";
        }
        auto* boats = Tidewake::Data::SaveManager::Instance()->_SaveBoatManager();
        // A false result is reported as a boat already owned, and the caller then leaves without
        // writing back.
        if (!Tidewake::Boats::BoatGrant::Grant(*boat))
        {
            return "boat " + std::to_string(amount) + " (" + boat->m_Name + ") is owned already";
        }
        // A saved game with no boat in the hangar yet sails the one just given.
        if (boats->BoatID() == -1)
        {
            boats->SetBoatID(amount);
            // The current boat is stored as an index into the owned boats, so the last element is
            // the new one: with a single boat the size is 1 and the index 0.
            boats->SetCurrentBoatID(static_cast<int>(boats->ElementBoats().size()) - 1);
        }
        std::cout << "granted boat " << amount << " (" << boat->m_Name << ")\n";
        return {};
    }
    if (amount < 0)
    {
        return "the amount must not be negative";
    }
    using Tidewake::Data::Currencies;
    if (kind == "coins")
    {
        Currencies::AddSoftCurrency(amount);
        std::cout << "coins: " << Currencies::GetSoftCurrency() << "\n";
    }
    else if (kind == "diamonds")
    {
        Currencies::AddHardCurrency(amount);
        std::cout << "diamonds: " << Currencies::GetHardCurrency() << "\n";
    }
    else
    {
        // Reached for "tokens" only because RunGrantCommand has checked the kind; a new kind needs
        // its own branch above.
        Currencies::AddWeatherTokenCurrency(amount, true);
        std::cout << "tokens: " << Currencies::GetWeatherTokenCurrency() << "\n";
    }
    return {};
}
} // namespace

int RunGrantCommand(const std::vector<std::string>& args)
{
    // The kind and the amount are positional and must come before the options, so a leading option
    // gets the usage text.
    if (args.size() < 2 || args[0].starts_with("-"))
    {
        std::cerr << USAGE;
        return GameApp::EXIT_BAD_DATA;
    }
    const std::string& kind = args[0];
    if (kind != "boat" && kind != "coins" && kind != "diamonds" && kind != "tokens")
    {
        return Refuse("unknown grant \"" + kind + "\" (boat, coins, diamonds or tokens)\n" + USAGE);
    }
    const std::string& text = args[1];
    int amount = 0;
    const auto [end, parseError] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // The whole text must be a number that fits an int: "12abc" stops at the "a" and is refused.
    if (text.empty() || parseError != std::errc() || end != text.data() + text.size())
    {
        return Refuse("\"" + text + "\" is not a whole number");
    }
    const OptionReader options(std::vector<std::string>(args.begin() + 2, args.end()));
    if (auto unknown = options.Problem({"--data-dir", "--assets"}, {}))
    {
        return Refuse(*unknown + "\n" + USAGE);
    }
    // Refused here, before the saved game is opened and the content is loaded.
    if (kind != "boat" && amount < 0)
    {
        return Refuse("the amount must not be negative");
    }

    // Declared before `app`, so it outlives the game running on it on each return path.
    SavedGameCopy saved;
    std::string error;
    const auto dataDir = ResolveDataDir(options.Value("--data-dir").value_or(""));
    if (!saved.Open(dataDir, SavedGameCopy::Use::Write, error))
    {
        std::cerr << "tidewake grant: " << error << "\n";
        return GameApp::EXIT_FAILURE_STATUS;
    }
    GameOptions gameOptions;
    gameOptions.m_Headless = true;
    gameOptions.m_UseInstalledStore = true;
    gameOptions.m_AssetsDir = options.Value("--assets").value_or("");
    GameApp app(gameOptions);
    if (const int status = app.Start(error); status != GameApp::EXIT_OK)
    {
        std::cerr << "tidewake grant: " << error << "\n";
        return status;
    }
    // Quit comes before WriteBack so that whatever the components store when told the game quits
    // is already in the copy. A refusal returns in between, leaving the saved game on disk as it
    // was.
    const std::string refusal = Give(kind, amount);
    app.Quit();
    if (!refusal.empty())
    {
        return Refuse(refusal);
    }
    if (!saved.WriteBack(error))
    {
        std::cerr << "tidewake grant: " << error << "\n";
        return GameApp::EXIT_FAILURE_STATUS;
    }
    return GameApp::EXIT_OK;
}

} // namespace Tidewake::App
