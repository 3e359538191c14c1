/*
 * Exercises the sail command, which plays a whole voyage without the game's window and prints it
 * as one JSON object a line, the outcome last. Each test prepares a saved game in its own
 * temporary folder through the grant command, sails from harbour 1 to harbour 2 and compares the
 * last line with what the preferences hold afterwards. Without --save the command is a trial and
 * must leave the saved game alone; with it the outcome is booked.
 */
#include "Support/GameProcess.h"
#include "Support/TempFolder.h"
#include "engine/Prefs/PreferenceStore.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace
{

using TestSupport::Quoted;
using TestSupport::RunGame;

// Begins with a space for appending to a command. The store ends up in the data subfolder, which
// matters to the test that opens it directly.
std::string Data(const TestSupport::TempFolder& folder)
{
    return " --data-dir " + Quoted(folder / "data");
}

// Parses every line, so a stray message or a blank line in the output throws and fails the test.
// That is why the commands read this way are run with false as the second argument.
std::vector<nlohmann::json> Lines(const std::string& output)
{
    std::vector<nlohmann::json> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
    {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

TEST(SailCommand, AnOpenJourneyFromHomeIsWonTheSameWayTwiceAndATrialWritesNothing)
{
    TestSupport::TempFolder folder;
    ASSERT_EQ(RunGame("grant boat 0" + Data(folder)).m_Status, 0);
    // Taken after the grant, so that any later difference can only come from sailing.
    const auto before = RunGame("prefs" + Data(folder), false).m_Output;
    const std::string sail = "sail --departure 1 --destination 2" + Data(folder);
    const auto first = RunGame(sail, false);
    const auto second = RunGame(sail, false);
    ASSERT_EQ(first.m_Status, 0) << first.m_Output;
    // The whole text is compared, so wind, wear and pay must all come out the same in both runs.
    EXPECT_EQ(first.m_Output, second.m_Output);
    EXPECT_EQ(RunGame("prefs" + Data(folder), false).m_Output, before);

    const auto lines = Lines(first.m_Output);
    // At least one section of the voyage and the outcome; front() and back() below would otherwise
    // be the same line.
    ASSERT_GE(lines.size(), 2u);
    for (const char* key : {"day", "section", "miles_left", "speed", "wind_power", "wind_angle",
                            "main_sail_angle", "front_sail_ratio", "engines", "fuel", "worn", "destroyed"})
    {
        EXPECT_TRUE(lines.front().contains(key)) << key;
    }
    const auto& last = lines.back();
    EXPECT_EQ(last["result"], "won");
    EXPECT_GT(last["coins"].get<int>(), 0);
    EXPECT_EQ(last["coins"], last["distance_coins"].get<int>() - last["fuel_coins"].get<int>());

    // Booked: the miles, the boat's new harbour, the reached harbour, the voyage and its pay.
    const auto saved = RunGame(sail + " --save", false);
    ASSERT_EQ(saved.m_Status, 0);
    // Saving must not change the voyage: the booked outcome is the very one the trials foretold.
    EXPECT_EQ(Lines(saved.m_Output).back(), last);
    const auto prefs = nlohmann::json::parse(RunGame("prefs" + Data(folder), false).m_Output);
    const auto boat = nlohmann::json::parse(prefs["BoatElements"].get<std::string>())["m_BoatsData"][0];
    EXPECT_EQ(boat["_LocationID"], 2);
    EXPECT_GE(boat["_Milles"].get<double>(), last["miles"].get<double>());
    // The stored text is compared as it stands, so the order of the harbours and the lack of
    // spaces count too. Home was there already and the destination is added once.
    EXPECT_EQ(prefs["ReachedIDs"], "{\"m_Array\":[1,2]}");
    EXPECT_EQ(prefs["JourneyCount"], 1.0);
    EXPECT_EQ(prefs["PlayerSoftCurrency"], last["coins"]);
    EXPECT_EQ(prefs["PlayerExperience"], last["experience"]);
}

TEST(SailCommand, ACatalogueBoatSailsAsNewOnATrialOnly)
{
    TestSupport::TempFolder folder;
    // Nothing has been granted in this folder, so boat 5 is not owned and can only be tried out.
    const auto trial = RunGame("sail --departure 1 --destination 2 --boat 5" + Data(folder), false);
    ASSERT_EQ(trial.m_Status, 0);
    EXPECT_EQ(Lines(trial.m_Output).back()["result"], "won");
    struct Case
    {
        const char* m_Arguments;
        const char* m_Message;
    };
    // In order: saving with a boat the player lacks, a boat number that does not exist, two
    // harbours without a journey between them, no boat named while none is selected, and a harbour
    // that is not a number. All must end with status 2.
    for (const Case& refused : {Case{"sail --departure 1 --destination 2 --boat 5 --save", "not owned"},
                                Case{"sail --departure 1 --destination 2 --boat 99", "no boat 99"},
                                Case{"sail --departure 1 --destination 40 --boat 5", "no journey"},
                                Case{"sail --departure 1 --destination 2", "no boat selected"},
                                Case{"sail --departure one --destination 2", "whole numbers"}})
    {
        const auto result = RunGame(std::string(refused.m_Arguments) + Data(folder));
        EXPECT_EQ(result.m_Status, 2) << refused.m_Arguments;
        EXPECT_NE(result.m_Output.find(refused.m_Message), std::string::npos) << result.m_Output;
    }
}

TEST(SailCommand, ABoatWithoutSailsOrEngineCallsForRescueWhenItMakesNoWayAndPaysOnlyTheRescue)
{
    TestSupport::TempFolder folder;
    ASSERT_EQ(RunGame("grant boat 0" + Data(folder)).m_Status, 0);
    // Enough to pay for the rescue, so the balance can show the full price being taken.
    ASSERT_EQ(RunGame("grant coins 1000" + Data(folder)).m_Status, 0);
    {
        // Every sail and engine of the boat destroyed: nothing drives it.
        auto store = Engine::SqlitePreferenceStore::Open(folder / "data" / "prefs.sqlite3").m_Store;
        // The fleet is JSON inside a string: it is parsed, changed and written back as text. The
        // block then closes the store before the command opens it.
        auto boats = nlohmann::json::parse(*store->GetString("BoatElements"));
        for (const char* section : {"_AcastillageData", "_EngineData"})
        {
            for (auto& condition : boats["m_BoatsData"][0]["_SectionData"][section]["_Maintenances"])
            {
                condition = 0.0;
            }
        }
        store->SetString("BoatElements", boats.dump());
    }
    std::ifstream in(std::filesystem::path(TIDEWAKE_SOURCE_DIR) /
                     "assets/data/journeys/Journey_001_Marseille_Toulon.json");
    const int rescue = nlohmann::json::parse(in)["m_JourneySOSPrice"];
    ASSERT_GT(rescue, 0);
    // The price comes from the game's data and may be changed there; it has to stay below the
    // granted coins for the sums further down to hold.
    ASSERT_LT(rescue, 1000);

    const auto sailed = RunGame("sail --departure 1 --destination 2 --save" + Data(folder), false);
    ASSERT_EQ(sailed.m_Status, 0) << sailed.m_Output;
    const auto lines = Lines(sailed.m_Output);
    // A reference is fine here because lines outlives it.
    const auto& last = lines.back();
    EXPECT_EQ(last["result"], "lost");
    EXPECT_EQ(last["reason"], "no way");
    // Two whole days without a mile made (a line each of their four sections), then the call at dawn.
    ASSERT_EQ(lines.size(), 9u) << sailed.m_Output;
    // Days and sections count from 0, so the eighth line is section 3 of day 1, the last of the
    // second day. The outcome then counts the third day, on which the call is made.
    EXPECT_EQ(lines[7]["day"], 1);
    EXPECT_EQ(lines[7]["section"], 3);
    EXPECT_EQ(last["days"], 3);
    // Equal at the start and at the end of the two days: the boat has not moved at all.
    EXPECT_EQ(lines.front()["miles_left"], lines[7]["miles_left"]);
    EXPECT_EQ(last["miles"], 0.0);
    EXPECT_EQ(last["coins"], -rescue);
    const auto prefs = nlohmann::json::parse(RunGame("prefs" + Data(folder), false).m_Output);
    // With a price of 300, for example, the outcome would show -300 coins and the balance would be
    // 700.
    EXPECT_EQ(prefs["PlayerSoftCurrency"], 1000 - rescue);
    EXPECT_EQ(prefs["RescueCount"], 1.0);
    EXPECT_EQ(prefs["JourneyCount"], 0.0);
    EXPECT_EQ(prefs["PlayerExperience"], 0);
    const auto boat = nlohmann::json::parse(prefs["BoatElements"].get<std::string>())["m_BoatsData"][0];
    EXPECT_EQ(boat["_LocationID"], 1) << "a rescued boat stays in its harbour";
}

TEST(SailCommand, EachBoatIsPaidItsOwnRatioOfTheCoinsAMile)
{
    const std::filesystem::path assets = std::filesystem::path(TIDEWAKE_SOURCE_DIR) / "assets/data";
    std::ifstream library(assets / "library/Library.json");
    const float coinValue = nlohmann::json::parse(library)["m_TravelledDistanceCoinValue"];
    struct Case
    {
        int m_Boat;
        const char* m_File;
    };
    // The cheapest boat, the first one a new player gets, and the dearest.
    for (const Case& boat :
         {Case{8, "Boat_LagoonSloop36.json"}, Case{0, "Boat_Excess11.json"}, Case{12, "Boat_Catana70.json"}})
    {
        SCOPED_TRACE(boat.m_File);
        std::ifstream in(assets / "boats" / boat.m_File);
        const auto asset = nlohmann::json::parse(in);
        // Guards the table above: if a file were given another boat's number, the ratio would be
        // checked against the wrong boat.
        ASSERT_EQ(asset["m_Id"], boat.m_Boat);
        const float ratio = asset["m_PayRatio"];
        // A new folder for each boat, so that its miles and the balance come from this one voyage.
        TestSupport::TempFolder folder;
        ASSERT_EQ(RunGame("grant boat " + std::to_string(boat.m_Boat) + Data(folder)).m_Status, 0);
        const auto sailed = RunGame("sail --departure 1 --destination 2 --save" + Data(folder), false);
        ASSERT_EQ(sailed.m_Status, 0) << sailed.m_Output;
        // Copied, since the vector it comes from is gone at the end of the statement.
        const auto last = Lines(sailed.m_Output).back();
        ASSERT_EQ(last["result"], "won");
        // Paid for the miles booked on the boat, at the coins a mile times its ratio, less the fuel.
        const auto prefs = nlohmann::json::parse(RunGame("prefs" + Data(folder), false).m_Output);
        const auto saved = nlohmann::json::parse(prefs["BoatElements"].get<std::string>())["m_BoatsData"][0];
        const float miles = saved["_Milles"].get<float>();
        // With 2 coins a mile, a ratio of 1.5 and 46.2 miles the product is 138.6, which is paid
        // as 139. Rounding comes once, after all the factors and before the fuel is taken off.
        const int pay = static_cast<int>(std::nearbyint(coinValue * ratio * miles));
        EXPECT_EQ(last["distance_coins"], pay);
        EXPECT_EQ(prefs["PlayerSoftCurrency"], pay - last["fuel_coins"].get<int>());
    }
}

} // namespace
