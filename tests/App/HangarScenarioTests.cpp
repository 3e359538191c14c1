/*
 * Plays the built game headless as a separate process, feeds it a script of taps, waits and typed
 * text, then checks what it left in its saved game. A test prepares a save in its own temporary
 * folder, runs a script over it, reads the preferences back through the game's prefs command and
 * unpacks the records stored in them as JSON text. Two tests start the game in the background
 * instead and kill it while polling that same command. The data folder carries state from one run
 * to the next, so purchases made in an earlier run count in later ones.
 */
#include "Support/GameProcess.h"
#include "Support/HangarSave.h"
#include "Support/TempFolder.h"
#include "engine/Render/Image.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

namespace
{

using TestSupport::CommandResult;
using TestSupport::HangarSave;
using TestSupport::Quoted;
using TestSupport::RunGame;

std::string ScriptArguments(const TestSupport::TempFolder& folder, const std::string& name,
                            const std::string& script)
{
    // The file takes its name from the run, so two runs in one folder, such as "locked" and
    // "repairs", keep separate scripts.
    const auto file = folder / (name + ".txt");
    // The stream is a temporary, flushed and closed at the end of this statement, so the whole
    // script is on disk before the game starts.
    std::ofstream(file) << script;
    return "--headless --size 540x960 --fixed-dt 0.0166667 --data-dir " + Quoted(folder / "data") +
           " --script " + Quoted(file);
}

CommandResult RunScript(const TestSupport::TempFolder& folder, const std::string& name,
                        const std::string& script)
{
    return RunGame(ScriptArguments(folder, name, script));
}

nlohmann::json Prefs(const TestSupport::TempFolder& folder)
{
    const auto result = RunGame("prefs --data-dir " + Quoted(folder / "data"), false);
    // EXPECT and not ASSERT, because gtest's fatal assertions need a function that returns void.
    // After a failed run the parse below still goes ahead, and throws if the output is not JSON.
    EXPECT_EQ(result.m_Status, 0) << result.m_Output;
    return nlohmann::json::parse(result.m_Output);
}

// A record is saved as a string that itself holds JSON, so it has to be parsed a second time
// before its fields can be reached. A value that is not a string makes get throw.
nlohmann::json Record(const nlohmann::json& prefs, const std::string& key)
{
    return nlohmann::json::parse(prefs[key].get<std::string>());
}

// Takes the number from the game's own element data, so a price changed there needs no change in
// the tests that use it. A file that does not open makes the parse throw.
int MaintenanceMax(const std::string& element, const std::string& field)
{
    std::ifstream file(std::filesystem::path(TIDEWAKE_SOURCE_DIR) / "assets/data/elements" /
                       (element + ".json"));
    return nlohmann::json::parse(file)["m_ElementMaintenanceData"][field].get<int>();
}

// The script returns to the hangar after the repairs but stops on the improvement screen after the
// purchase. The test depends on that difference: one flag has been cleared by the end and the
// other is still set.
const char* REPAIRS_AND_TREES =
    R"(# the Bali 4.6 is back from a voyage with its hull destroyed and its main sail worn
wait 3
expect-screen Hangar
tap InternButton 0
wait 1
expect-screen Maintenance
tap SectionButton 0
wait 1
tap MaintenanceSoftBuyButton 0
wait 0.5
# 8,000 coins ask first
tap PurchaseConfirmYesButton
wait 0.5
tap CloseMaintenanceButton
wait 0.3
tap SectionButton 1
wait 1
tap HardBuyButton
wait 0.5
tap CloseMaintenanceButton
tap CloseButton
wait 1
expect-screen Hangar
tap InternButton 1
wait 1
expect-screen Improvement
tap SectionButton 1
wait 1
# the laminate main sail: its parent, the dacron main sail, is owned
tap ImprovementElementButton 4
tap SoftBuyButton
wait 0.5
tap PurchaseConfirmYesButton
wait 0.5
)";

TEST(HangarScenario, RepairsForCoinsAndDiamondsAndAnImprovementAreChargedAndSaved)
{
    TestSupport::TempFolder folder;
    // Both runs below use this save, so the first must spend nothing or the sums at the end no
    // longer hold. The 20,000 coins exactly cover the hull at 8,000 and the sail at 12,000.
    HangarSave::Prepare(folder / "data", 20000, 200);
    // The carbon main sail needs the laminate one first: the block shows the lock and no price to press.
    const auto locked = RunScript(folder, "locked",
                                  "wait 3\ntap InternButton 1\nwait 1\ntap SectionButton 1\nwait 1\n"
                                  "tap ImprovementElementButton 7\nwait 0.3\ntap SoftBuyButton\n");
    // This run is meant to fail: a tap on a button that cannot be pressed ends the script with
    // status 1. The message is checked as well, since any other failed step would also give a
    // nonzero status.
    EXPECT_EQ(locked.m_Status, 1) << locked.m_Output;
    EXPECT_NE(locked.m_Output.find("no visible, interactable button SoftBuyButton"), std::string::npos);
    const auto run = RunScript(folder, "repairs", REPAIRS_AND_TREES);
    ASSERT_EQ(run.m_Status, 0) << run.m_Output;

    const auto prefs = Prefs(folder);
    const auto boat = Record(prefs, "BoatElements")["m_BoatsData"][0]["_SectionData"];
    EXPECT_EQ(boat["_StructureData"]["_Maintenances"][0], 1.0) << "the hull repaired for coins";
    // 0.35 has no exact binary form, so it is compared as a float with a small tolerance, while
    // 1.0 is exact and can be compared directly.
    EXPECT_FLOAT_EQ(boat["_StructureData"]["_Maintenances"][1].get<float>(), 0.35f)
        << "the rudder left as it was";
    EXPECT_EQ(boat["_AcastillageData"]["_Maintenances"][0], 1.0) << "the sails section repaired for diamonds";
    const auto owned = boat["_AcastillageData"]["_Improvements"].get<std::vector<int>>();
    EXPECT_NE(std::find(owned.begin(), owned.end(), 4), owned.end());
    // Element 7 is the one the locked run tried to buy in this same save.
    EXPECT_EQ(std::find(owned.begin(), owned.end(), 7), owned.end());
    // The hull: its whole repair price, 8,000; the laminate main sail: 12,000; the main sail at 0.5: half its
    // diamonds, rounded up.
    EXPECT_EQ(prefs["PlayerSoftCurrency"],
              20000 - MaintenanceMax("Boat_Bali46_Structure_00_Hull", "m_SoftMaxPrice") - 12000);
    // Adding one before the integer division rounds the half up: a full price of 15 gives 8, and
    // 14 gives 7.
    EXPECT_EQ(prefs["PlayerHardCurrency"],
              200 - (MaintenanceMax("Boat_Bali46_Acastillage_00_DacronMainSail", "m_HardMaxPrice") + 1) / 2);
    // The repair was reported (and its flag cleared) when the hangar showed again; the improvement waits for
    // the hangar's next show.
    EXPECT_EQ(prefs["HasRepairedElement"], 0);
    EXPECT_EQ(prefs["HasImprovedElement"], 1);
}

// Removing and adding the sails again before the later purchases lets the final balance show
// whether adding them back was charged. The long wait at the end keeps the script from finishing
// right after the last purchase, so the game can be killed while it runs.
const char* LOOKS = R"(wait 3
expect-screen Hangar
tap InternButton 2
wait 1
expect-screen Customization
tap CustomizationButton 0
wait 0.5
tap SoftBuyButton
wait 0.3
tap RemoveButton
wait 0.3
tap AddButton
wait 0.3
# the carbon sails cost 25 diamonds and the player has 20
tap ElementButton 4
tap HardBuyButton
wait 0.5
tap CloseCustomizationButton
tap CustomizationButton 2
wait 0.5
tap ElementButton 2
tap SoftBuyButton
wait 60
)";

// Runs the game in the background, waits until the saved game shows `done`, then kills it at once.
nlohmann::json KillOnceSaved(const TestSupport::TempFolder& folder, const std::string& arguments,
                             const std::function<bool(const nlohmann::json&)>& done)
{
    const auto pidFile = folder / "pid";
    // The single quotes leave $! for the inner shell, the one that starts the game in the
    // background, so the number written to the file is the game's process id. The command returns
    // at once, and its status says only that the shell did its part.
    const std::string command = "sh -c '" + std::string(TIDEWAKE_BINARY_DIR) + "/tidewake " + arguments +
                                " >/dev/null 2>&1 & echo $! > " + pidFile.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    int pid = 0;
    std::ifstream(pidFile) >> pid;
    nlohmann::json prefs;
    // At least 200 ms pass before each reading, so 600 attempts give the game two minutes or more.
    // The is_object test comes first, so done is never called on a reading that failed. When the
    // attempts run out, the caller gets the last reading, whether or not done held for it.
    for (int attempt = 0; attempt < 600 && !(prefs.is_object() && done(prefs)); ++attempt)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const auto result = RunGame("prefs --data-dir " + Quoted(folder / "data"), false);
        // With exceptions turned off, output that is not valid JSON gives a discarded value
        // instead of a throw. Neither that nor the null used for a failed run is an object, so the
        // loop simply tries again.
        prefs =
            result.m_Status == 0 ? nlohmann::json::parse(result.m_Output, nullptr, false) : nlohmann::json();
    }
    // The id stays 0 if the file could not be read, and kill with 0 would signal the whole process
    // group, the test included.
    if (pid > 0)
    {
        // SIGKILL cannot be caught, so the game has no chance to save on the way out: what is
        // found later was already written.
        kill(pid, SIGKILL);
    }
    return prefs;
}

TEST(HangarScenario, LooksAreBoughtForTheirPriceRemovedAndAddedAgainAndSurviveAKill)
{
    TestSupport::TempFolder folder;
    HangarSave::Prepare(folder / "data", 20000, 20);
    // The deck piece is the script's last purchase, so once it shows as added the steps before it
    // have been played too.
    const auto seen =
        KillOnceSaved(folder, ScriptArguments(folder, "looks", LOOKS),
                      [](const nlohmann::json& prefs)
                      { return !Record(prefs, "CustomizationEquipmentData")["_AddedElements"].empty(); });
    ASSERT_TRUE(seen.is_object()) << "the game never saved the deck piece";
    // Read again after the kill, because the values in seen were taken while the game was still
    // running.
    const auto prefs = Prefs(folder);
    const auto sails = Record(prefs, "CustomizationSailData");
    // Comparing the whole list also shows that the refused carbon sails, element 4, were not
    // unlocked.
    EXPECT_EQ(sails["_UnlockedElements"], nlohmann::json::parse("[0]"));
    EXPECT_EQ(sails["_AddedElements"], nlohmann::json::parse("[0]")) << "removed and added again";
    const auto equipment = Record(prefs, "CustomizationEquipmentData");
    EXPECT_EQ(equipment["_UnlockedElements"], nlohmann::json::parse("[2]"));
    EXPECT_EQ(equipment["_AddedElements"], nlohmann::json::parse("[2]")) << "kept through the kill";
    // The ocean sails cost 1,200 coins, the dinghy 2,800; re-adding is free; the carbon sails were refused.
    EXPECT_EQ(prefs["PlayerSoftCurrency"], 20000 - 1200 - 2800);
    // The carbon sails cost 25 and the player has 20, so the balance must not move at all.
    EXPECT_EQ(prefs["PlayerHardCurrency"], 20);
}

// The purchase and the fitting are separate steps: the solent is bought on the improvement screen
// and put in its slot only by the last taps, in the overview. The renaming ends with Enter on the
// name field, and the script then expects the hangar, which shows that the popup has closed.
const char* SWAP_RENAME_AND_INFORMATION =
    R"(wait 3
expect-screen Hangar
# the rename popup opens on the boat's name, which it refuses to keep as new (the popup stays)
tap ChangeBoatNameButton
wait 1
tap ValidateBoatNameButton
wait 0.5
tap ValidateBoatNameButton
# the name field, typed into: Enter keeps nothing blank, then keeps a name with markup as typed
tap 540 937
clear-field
key enter
wait 0.5
tap ValidateBoatNameButton
tap 540 937
type <sprite name="Coin">Mist
key enter
wait 1
expect-screen Hangar
# a solent for the front furler, bought behind the owned dacron main sail
tap InternButton 1
wait 1
expect-screen Improvement
tap SectionButton 1
wait 1
# the front sails' tree, under the main sail's
drag 540 1300 540 700 0.3
wait 1
tap ImprovementElementButton 2
wait 0.3
tap InfoElementButton
wait 1
tap ClosePopupButton
wait 1
tap SoftBuyButton
wait 0.5
tap CloseImprovementButton
wait 0.3
tap CloseButton
wait 1
expect-screen Hangar
tap PlayButton
wait 1
expect-screen Destination
tap DestinationElementButton 1
wait 0.6
tap OverviewButton
wait 1
expect-screen Overview
tap InfoElementOverviewButton 0
wait 1
tap ClosePopupButton
wait 1
# the front sail slot: the gennaker fitted, the new solent offered
tap OverviewElementButton 1
wait 1
tap OverviewPopupElementButton 0
wait 1
expect-screen Overview
)";

TEST(HangarScenario, TheBoatIsRenamedAndASailBoughtIsSwappedInTheOverview)
{
    TestSupport::TempFolder folder;
    HangarSave::Prepare(folder / "data", 20000, 200);
    const auto run = RunScript(folder, "swap", SWAP_RENAME_AND_INFORMATION);
    ASSERT_EQ(run.m_Status, 0) << run.m_Output;

    const auto prefs = Prefs(folder);
    const auto boat = Record(prefs, "BoatElements")["m_BoatsData"][0];
    const auto sails = boat["_SectionData"]["_AcastillageData"];
    const auto owned = sails["_Improvements"].get<std::vector<int>>();
    // An ASSERT, since the checks on the slot and the new flag mean nothing if the solent was
    // never bought.
    ASSERT_NE(std::find(owned.begin(), owned.end(), 2), owned.end()) << "the solent bought";
    EXPECT_EQ(sails["_Overviews"][1], 2) << "and fitted in the front sail slot";
    const auto news = sails["_NewElementIDs"].get<std::vector<int>>();
    EXPECT_EQ(std::find(news.begin(), news.end(), 2), news.end()) << "no longer flagged new";
    // The markup must come back character for character, neither stripped nor escaped.
    EXPECT_EQ(boat["_BoatName"], "<sprite name=\"Coin\">Mist");
    std::ifstream solent(std::filesystem::path(TIDEWAKE_SOURCE_DIR) /
                         "assets/data/elements/Boat_Bali46_Acastillage_02_Solent.json");
    EXPECT_EQ(prefs["PlayerSoftCurrency"],
              20000 - nlohmann::json::parse(solent)["m_ElementImprovementData"]["m_SoftPrice"].get<int>());
}

// A boat named in six scripts, each pictured in the hangar, and the player named in Korean in the profile:
// the pictures are kept in the build (test-pictures/ScriptNames) to be looked at. Each name draws in its
// letters: no two of the hangar's pictures are alike where the name is.
TEST(HangarScenario, NamesInSixScriptsAreDrawnInTheHangarAndTheProfile)
{
    TestSupport::TempFolder folder;
    HangarSave::Prepare(folder / "data", 20000, 200);
    const auto pictures = std::filesystem::path(TIDEWAKE_BINARY_DIR) / "test-pictures" / "ScriptNames";
    // Clears the pictures of an earlier run, which could otherwise stand in for one that this run
    // failed to write.
    std::filesystem::remove_all(pictures);
    std::filesystem::create_directories(pictures);
    // The order matters: the boat is renamed in this sequence, so the last entry is the name
    // expected in the save afterwards.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"arabic", "\u0645\u0631\u064A\u0645 \u0627\u0644\u0628\u062D\u0631"},
        {"hebrew", "\u05E0\u05D5\u05E2\u05D4"},
        {"thai", "\u0E2A\u0E21\u0E43\u0E08"},
        {"chinese", "\u6D77\u71D5\u53F7"},
        {"japanese", "\u3055\u304F\u3089\u4E38"},
        {"korean", "\uBC14\uB2E4\uC758 \uBCC4"}};
    std::string script = "wait 3\nexpect-screen Hangar\n";
    for (const auto& [file, name] : names)
    {
        // The popup opens on the boat's current name, so the field is cleared before typing;
        // otherwise the new name would be mixed with the previous one.
        script += "tap ChangeBoatNameButton\nwait 1\nclear-field\ntype " + name +
                  "\ntap ValidateBoatNameButton\nwait 2\nscreenshot " +
                  (pictures / (file + ".png")).string() + "\n";
    }
    script +=
        "tap ProfilButton\nwait 1\ntap ChangePseudoButton\nclear-field\ntype \uBC14\uB2E4 \uC0AC\uB791\n"
        "tap ChangePseudoButton\nwait 1\nscreenshot " +
        (pictures / "profile.png").string() + "\n";
    const auto run = RunScript(folder, "names", script);
    ASSERT_EQ(run.m_Status, 0) << run.m_Output;
    EXPECT_EQ(Record(Prefs(folder), "BoatElements")["m_BoatsData"][0]["_BoatName"], names.back().second);

    // The band of the hangar picture the name is written in, under the header.
    const auto band = [&](const std::string& file)
    {
        const auto image = Engine::Image::LoadPng((pictures / (file + ".png")).string());
        std::vector<std::uint8_t> pixels;
        if (!image)
        {
            ADD_FAILURE() << "no picture " << file;
            return pixels;
        }
        const auto& all = image->GetPixels();
        const auto rowBytes = static_cast<std::size_t>(image->GetWidth()) * 4;
        // Multiplying before dividing keeps the integer percentage from becoming zero. In a
        // picture 960 pixels high the band runs from row 134 up to, but not including, row 201,
        // which is 67 rows of four bytes a pixel.
        for (int y = image->GetHeight() * 14 / 100; y < image->GetHeight() * 21 / 100; ++y)
        {
            const auto from =
                all.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * rowBytes);
            pixels.insert(pixels.end(), from, from + static_cast<std::ptrdiff_t>(rowBytes));
        }
        return pixels;
    };
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        // Starting at i + 1 compares each pair once, which makes 15 comparisons for six names.
        for (std::size_t j = i + 1; j < names.size(); ++j)
        {
            EXPECT_NE(band(names[i].first), band(names[j].first))
                << names[i].first << " and " << names[j].first;
        }
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(pictures / "profile.png"));
}

// The field has the focus as the popup opens: typing needs no tap.
const char* RENAME = R"(wait 3
expect-screen Hangar
tap ChangeBoatNameButton
wait 1
clear-field
type Sea Mist
tap ValidateBoatNameButton
wait 60
)";

TEST(HangarScenario, ANewNameSurvivesAKillRightAfterItIsConfirmed)
{
    TestSupport::TempFolder folder;
    HangarSave::Prepare(folder / "data", 20000, 200);
    // Used both to poll for the save and to check the final name, so both look at the same field.
    const auto name = [](const nlohmann::json& prefs)
    {
        return Record(prefs, "BoatElements")["m_BoatsData"][0]["_BoatName"].get<std::string>();
    };
    // Polling stops at the first name that is not empty, whatever it is; the exact text is checked
    // only after the kill.
    const auto seen = KillOnceSaved(folder, ScriptArguments(folder, "rename", RENAME),
                                    [&name](const nlohmann::json& prefs) { return !name(prefs).empty(); });
    ASSERT_TRUE(seen.is_object()) << "the game never saved the name";
    EXPECT_EQ(name(Prefs(folder)), "Sea Mist");
}

} // namespace
