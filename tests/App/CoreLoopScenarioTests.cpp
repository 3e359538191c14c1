#include "Support/GameProcess.h"
#include "Support/PlayedTutorial.h"
#include "Support/TempFolder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace
{

using TestSupport::Quoted;
using TestSupport::RunGame;

// The voyage screen's controls, in reference pixels from the top left: the panel card's top is at 920.
constexpr const char* TO_SEA = R"(wait 3
tap AcceptGTUButton
wait 1.5
expect-screen Hangar
tap PlayButton
wait 1
expect-screen Destination
# Toulon is the journey a new player may take from Marseille
tap DestinationElementButton 1
wait 0.6
tap OverviewButton
wait 1
expect-screen Overview
tap StartButton
wait 2
expect-screen Level
)";

class CoreLoop : public ::testing::Test
{
protected:
    std::string Data() const { return " --data-dir " + Quoted(m_Folder / "data"); }

    // A boat for a player who has been through the tutorial (the voyage is the subject here).
    void Grant()
    {
        ASSERT_EQ(RunGame("grant boat 0" + Data()).m_Status, 0);
        TestSupport::MarkTutorialPlayed(m_Folder / "data");
    }

    TestSupport::CommandResult Play(const std::string& script, const std::string& extra = "")
    {
        const auto file = m_Folder / "script.txt";
        std::ofstream(file) << script;
        return RunGame("--headless --size 540x960 --fixed-dt 0.1" + Data() + extra + " --script " +
                       Quoted(file));
    }

    nlohmann::json Prefs()
    {
        const auto result = RunGame("prefs" + Data(), false);
        EXPECT_EQ(result.m_Status, 0);
        return nlohmann::json::parse(result.m_Output);
    }

    static nlohmann::json Boat(const nlohmann::json& prefs)
    {
        return nlohmann::json::parse(prefs["BoatElements"].get<std::string>())["m_BoatsData"][0];
    }

    // The condition of the element the overview fitted in `slot` of a section (the overview fits a granted
    // boat's best elements, so the slots name elements further down the list than its first ones).
    static double FittedCondition(const nlohmann::json& boat, const std::string& section, std::size_t slot)
    {
        const auto& data = boat["_SectionData"][section];
        const int id = data["_Overviews"][slot];
        const auto owned = data["_Improvements"].get<std::vector<int>>();
        const auto at = static_cast<std::size_t>(std::find(owned.begin(), owned.end(), id) - owned.begin());
        return data["_Maintenances"][at].get<double>();
    }

    static nlohmann::json Library()
    {
        std::ifstream in(std::filesystem::path(TIDEWAKE_SOURCE_DIR) / "assets/data/library/Library.json");
        return nlohmann::json::parse(in);
    }

    TestSupport::TempFolder m_Folder;
};

TEST_F(CoreLoop, ANewBoatSailsToToulonWithTrimmedSailsAndComesHomePaid)
{
    Grant();
    const auto before = Prefs();
    const auto result = Play(std::string(TO_SEA) + R"(tap MainSailButton
wait 0.6
# the sail turned almost across to the left, then set full
drag 540 1300 340 1110 0.4
drag 165 1414 940 1414 0.5
wait 0.3
tap FrontSailButton
wait 0.6
tap FrontSailElementButton 0
wait 0.3
drag 540 1320 345 1180 0.4
drag 165 1468 940 1468 0.5
wait 0.5
wait 150
expect-screen Win
tap FinishButton
wait 1.5
expect-screen Hangar
)");
    ASSERT_EQ(result.m_Status, 0) << result.m_Output;
    const auto prefs = Prefs();
    const auto boat = Boat(prefs);
    const auto library = Library();
    const double miles = boat["_Milles"];
    EXPECT_GT(miles, 45.3);
    EXPECT_LT(miles, 46.5);
    EXPECT_EQ(boat["_LocationID"], 2);
    EXPECT_EQ(boat["_LocationData"].back()["m_LocationID"], 2);
    EXPECT_EQ(prefs["JourneyCount"], 1.0);
    EXPECT_EQ(prefs["ReachedIDs"], "{\"m_Array\":[1,2]}");
    // No engine ran: the coins are the miles' coins; the experience is the miles weighted by a weather.
    const float coinValue = library["m_TravelledDistanceCoinValue"];
    EXPECT_EQ(prefs["PlayerSoftCurrency"],
              static_cast<int>(std::nearbyint(coinValue * static_cast<float>(miles))));
    const int experience = prefs["PlayerExperience"];
    const int base = static_cast<int>(std::nearbyint(static_cast<float>(miles)));
    bool weighted = experience == base;
    for (const float ratio : library["m_WeatherExperienceRatio"])
    {
        weighted =
            weighted || experience == static_cast<int>(std::nearbyint(ratio * static_cast<float>(base)));
    }
    EXPECT_TRUE(weighted) << experience;
    const int offset = library["m_ExperienceOffset"];
    EXPECT_EQ(prefs["PlayerLevel"], experience >= offset ? 2 : 1);
    EXPECT_NE(prefs["PlayerDate"], before["PlayerDate"]);
    // The sails worked: their conditions were written back below new.
    EXPECT_LT(FittedCondition(boat, "_AcastillageData", 0), 1.0);
    EXPECT_LT(FittedCondition(boat, "_AcastillageData", 1), 1.0);
}

TEST_F(CoreLoop, ACallForHelpLosesTheVoyageAndChargesTheRescue)
{
    Grant();
    ASSERT_EQ(RunGame("grant coins 5000" + Data()).m_Status, 0);
    const auto result = Play(std::string(TO_SEA) + R"(tap SOSActionButton
wait 0.6
tap SOSButton
wait 0.6
expect-screen Level
tap SOSYesButton
wait 2
expect-screen Lose
tap FinishButton
wait 1.5
expect-screen Hangar
)");
    ASSERT_EQ(result.m_Status, 0) << result.m_Output;
    const auto prefs = Prefs();
    const auto boat = Boat(prefs);
    // A rescue pays no miles, no experience and no milestones, and costs exactly its price; it counts as a
    // rescue, not as a voyage.
    const auto journey =
        nlohmann::json::parse(std::ifstream(std::filesystem::path(TIDEWAKE_SOURCE_DIR) /
                                            "assets/data/journeys/Journey_001_Marseille_Toulon.json"));
    EXPECT_EQ(prefs["PlayerSoftCurrency"], 5000 - journey["m_JourneySOSPrice"].get<int>());
    EXPECT_EQ(prefs["PlayerExperience"], 0);
    EXPECT_EQ(prefs["PlayerLevel"], 1);
    EXPECT_EQ(prefs["PlayerHardCurrency"], 0);
    EXPECT_EQ(prefs["JourneyCount"], 0.0);
    EXPECT_EQ(prefs["RescueCount"], 1.0);
    EXPECT_EQ(prefs["ReachedIDs"], "{\"m_Array\":[1]}");
    EXPECT_EQ(boat["_LocationID"], 1);
    EXPECT_LT(boat["_Milles"].get<double>(), 1.0);
}

TEST_F(CoreLoop, EnginesRunUntilTheTankIsDryAndTheBoatLiesStill)
{
    // The shipped content with a small tank, so that a short voyage empties it.
    const auto assets = m_Folder / "assets";
    std::filesystem::copy(std::filesystem::path(TIDEWAKE_BINARY_DIR) / "assets", assets,
                          std::filesystem::copy_options::recursive);
    const auto libraryFile = assets / "data/library/Library.json";
    auto library = Library();
    library["m_FuelMaxValue"] = 1.0;
    std::ofstream(libraryFile) << library.dump(2);
    ASSERT_EQ(RunGame("grant boat 0" + Data() + " --assets " + Quoted(assets)).m_Status, 0);
    TestSupport::MarkTutorialPlayed(m_Folder / "data");
    const auto result = Play(std::string(TO_SEA) + R"(tap EnginesButton
wait 0.6
tap EngineElementButton 0
tap EngineElementButton 1
wait 10
tap SOSActionButton
wait 0.6
tap SOSButton
wait 0.6
tap SOSYesButton
wait 2
expect-screen Lose
)",
                             " --assets " + Quoted(assets));
    ASSERT_EQ(result.m_Status, 0) << result.m_Output;
    const auto prefs = Prefs();
    const auto boat = Boat(prefs);
    // Both engines at 2 units an hour burn the 1 unit in a quarter of an hour: the miles of that quarter.
    const double miles = boat["_Milles"];
    EXPECT_GT(miles, 1.0);
    EXPECT_LT(miles, 5.0);
    EXPECT_EQ(boat["_LocationID"], 1);
    // The fuel and the rescue's price take the empty balance no lower than 0.
    EXPECT_EQ(prefs["PlayerSoftCurrency"], 0);
    EXPECT_EQ(prefs["JourneyCount"], 0.0);
    EXPECT_EQ(prefs["RescueCount"], 1.0);
    EXPECT_LT(FittedCondition(boat, "_EngineData", 0), 1.0);
}

} // namespace
