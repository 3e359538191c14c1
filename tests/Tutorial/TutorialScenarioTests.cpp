#include "Support/GameProcess.h"
#include "Support/PlayedTutorial.h"
#include "Support/TempFolder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

// The real game, headless, on its own saved game; each run plays one script.
class TutorialScenario : public ::testing::Test
{
protected:
    int Play(const std::string& name, const std::string& commands)
    {
        const auto result = Run(name, commands, "270x480 --fixed-dt 0.02");
        EXPECT_EQ(result.m_Status, 0) << result.m_Output;
        return result.m_Status;
    }
    TestSupport::CommandResult Run(const std::string& name, const std::string& commands,
                                   const std::string& sizeAndStep)
    {
        const auto script = m_Folder / name;
        std::ofstream(script) << commands;
        return TestSupport::RunGame("--headless --size " + sizeAndStep + " --script " +
                                    TestSupport::Quoted(script) + DataDir());
    }
    std::string DataDir() const { return " --data-dir " + TestSupport::Quoted(m_Folder.Path()); }
    nlohmann::json Prefs() const
    {
        return nlohmann::json::parse(TestSupport::RunGame("prefs" + DataDir(), false).m_Output);
    }
    TestSupport::TempFolder m_Folder;
};

TEST_F(TutorialScenario, ANewPlayerTapsWhatThePointerShowsAndAFinishedTutorialStaysFinished)
{
    // The welcome, then the pointer at the button that leads to the shipyard.
    Play("first.txt", "wait 3\ntap AcceptGTUButton\nwait 1.5\ntap NextMessageButton\nwait 0.5\n"
                      "tap PlayButton\nwait 1.5\nexpect-screen BoatShop\nquit\n");
    EXPECT_EQ(Prefs()["TutorialOrderID"], 0) << "a tutorial left half-way plays again from its start";

    // With a first boat (the shipyard's gift), the shipyard's tutorial is over and the next one shows the
    // way to sea.
    ASSERT_EQ(TestSupport::RunGame("grant boat 0" + DataDir()).m_Status, 0);
    Play("second.txt", "wait 3\ntap NextMessageButton\nwait 0.5\ntap PlayButton\nwait 1.5\n"
                       "expect-screen Destination\nquit\n");
    EXPECT_EQ(Prefs()["TutorialOrderID"], 1) << "the welcome is not shown again";
}

// Every step, from the terms to the first improvement, taken by tapping what the pointer shows (or the
// message's arrow, or the sail's slider and dial where the step asks for a trim).
constexpr const char* WHOLE_TUTORIAL = R"(wait 3
tap AcceptGTUButton
wait 1.5
tap NextMessageButton
wait 0.5
# the shipyard: its gift, then home
tap-pointer
wait 1.5
expect-screen BoatShop
tap-pointer
wait 1.5
tap NextMessageButton
wait 0.5
tap-pointer
wait 1.5
expect-screen Hangar
# the first voyage: destination, forecast, overview, trim
tap NextMessageButton
wait 0.5
tap-pointer
wait 1.5
expect-screen Destination
tap-pointer
wait 1.5
tap NextMessageButton
wait 0.5
tap-pointer
wait 1.5
expect-screen Overview
tap-pointer
wait 3
expect-screen Level
tap-pointer
wait 0.6
drag 540 1300 340 1110 0.4
drag 165 1414 940 1414 0.5
wait 0.5
tap NextMessageButton
wait 150
expect-screen Win
tap-pointer
wait 2
expect-screen Hangar
# the first maintenance: a section, a part, back twice
tap-pointer
wait 1.5
expect-screen Maintenance
tap-pointer
wait 1.5
tap-pointer
wait 1.5
tap-pointer
wait 1.5
tap-pointer
wait 1.5
expect-screen Hangar
# the first improvement, paid by the harbour's gift
tap-pointer
wait 1.5
expect-screen Improvement
tap-pointer
wait 1.5
tap-pointer
wait 1.5
tap-pointer
wait 1.5
tap NextMessageButton
wait 1
)";

// The whole tutorial with, once each step has settled, the check that its message lies over no control a
// finger could press there.
std::string CheckedAtEveryStep(const std::string& script)
{
    std::string checked;
    std::size_t start = 0;
    while (start < script.size())
    {
        const std::size_t end = std::min(script.find('\n', start), script.size());
        const std::string line = script.substr(start, end - start);
        checked += line + "\n";
        if (line.starts_with("wait "))
        {
            checked += "expect-message-clear\n";
        }
        start = end + 1;
    }
    return checked;
}

TEST_F(TutorialScenario, ANewPlayerFollowsThePointerFromTheTermsToTheFirstImprovementAndIsNotGuidedAgain)
{
    const auto whole = Run("whole.txt", CheckedAtEveryStep(WHOLE_TUTORIAL), "540x960 --fixed-dt 0.1");
    ASSERT_EQ(whole.m_Status, 0) << whole.m_Output;
    const auto prefs = Prefs();
    EXPECT_EQ(prefs["TutorialOrderID"], 4) << "every tutorial of the sequence is recorded as played";
    EXPECT_EQ(prefs["JourneyCount"], 1.0);
    const auto boat = nlohmann::json::parse(prefs["BoatElements"].get<std::string>())["m_BoatsData"][0];
    EXPECT_EQ(boat["_LocationID"], 2) << "the first voyage reached Toulon";
    EXPECT_EQ(boat["_SectionData"]["_StructureData"]["_Improvements"].size(), 5u)
        << "the first improvement was bought";

    const auto again = Run("again.txt", "wait 3\nexpect-screen Hangar\nwait 2\ntap NextMessageButton\n",
                           "540x960 --fixed-dt 0.1");
    EXPECT_EQ(again.m_Status, 1) << "no tutorial message shows in the next session";
    EXPECT_NE(again.m_Output.find("no visible, interactable button NextMessageButton"), std::string::npos)
        << again.m_Output;
    EXPECT_EQ(Prefs()["TutorialOrderID"], 4);
}

TEST_F(TutorialScenario, AFirstVoyageLeftAtSeaIsTakenUpAgainAndTheTutorialPlaysOnToItsEnd)
{
    // The same tutorial played whole, as the measure of what the interrupted one must end with.
    const std::string whole = WHOLE_TUTORIAL;
    const auto atSea = whole.find("wait 150\n");
    ASSERT_NE(atSea, std::string::npos);
    TestSupport::TempFolder straight;
    {
        const auto script = straight / "whole.txt";
        std::ofstream(script) << whole;
        ASSERT_EQ(TestSupport::RunGame("--headless --size 540x960 --fixed-dt 0.1 --script " +
                                       TestSupport::Quoted(script) + " --data-dir " +
                                       TestSupport::Quoted(straight.Path()))
                      .m_Status,
                  0);
    }
    const auto ended = nlohmann::json::parse(
        TestSupport::RunGame("prefs --data-dir " + TestSupport::Quoted(straight.Path()), false).m_Output);

    // The game closed a few seconds after the trim, at sea.
    const auto left = Run("left.txt", whole.substr(0, atSea) + "wait 20\nquit\n", "540x960 --fixed-dt 0.1");
    ASSERT_EQ(left.m_Status, 0) << left.m_Output;
    const auto kept = Prefs();
    ASSERT_NE(kept["VoyageInProgress"], "");
    EXPECT_EQ(kept["JourneyCount"], 0.0);
    EXPECT_EQ(kept["PlayerSoftCurrency"], 0);

    // The next start opens at sea, arrives, and the tutorial goes on from its win step.
    const auto resumed = Run("resumed.txt",
                             "wait 3\nexpect-screen Level\nwait-screen Win 200\nwait 3\n" +
                                 whole.substr(atSea + std::string("wait 150\n").size()),
                             "540x960 --fixed-dt 0.1");
    ASSERT_EQ(resumed.m_Status, 0) << resumed.m_Output;
    const auto prefs = Prefs();
    EXPECT_EQ(prefs["TutorialOrderID"], 4);
    EXPECT_EQ(prefs["VoyageInProgress"], "");
    EXPECT_EQ(prefs["JourneyCount"], 1.0);
    EXPECT_EQ(prefs["TutorialGiftIDs"], ended["TutorialGiftIDs"]) << "the gift given once";
    // Paid once for the miles it sailed in its two runs; the rest of the tutorial cost what it did whole.
    const auto Boat = [](const nlohmann::json& saved)
    {
        return nlohmann::json::parse(saved["BoatElements"].get<std::string>())["m_BoatsData"][0];
    };
    std::ifstream library(std::filesystem::path(TIDEWAKE_SOURCE_DIR) / "assets/data/library/Library.json");
    const float coinValue = nlohmann::json::parse(library)["m_TravelledDistanceCoinValue"];
    const auto Pay = [&](const nlohmann::json& saved)
    {
        return static_cast<int>(
            std::nearbyint(coinValue * static_cast<float>(Boat(saved)["_Milles"].get<double>())));
    };
    EXPECT_EQ(Boat(prefs)["_LocationID"], 2);
    EXPECT_EQ(Boat(prefs)["_SectionData"]["_StructureData"]["_Improvements"].size(), 5u);
    EXPECT_EQ(prefs["PlayerSoftCurrency"].get<int>() - Pay(prefs),
              ended["PlayerSoftCurrency"].get<int>() - Pay(ended));
    EXPECT_EQ(prefs["PlayerExperience"], std::lround(Boat(prefs)["_Milles"].get<double>()));
}

TEST_F(TutorialScenario, AStepHoldsItsScreenUntilThePlayerFollowsIt)
{
    // The welcome waits for its arrow and the next step for the button it points at: the others stay still.
    Play("held.txt", "wait 3\ntap AcceptGTUButton\nwait 1.5\ntap ShopButton\nwait 1\nexpect-screen Hangar\n"
                     "tap NextMessageButton\nwait 0.5\ntap MissionButton\nwait 1\nexpect-screen Hangar\n"
                     "tap WorldButton\nwait 1\nexpect-screen Hangar\ntap-pointer\nwait 1.5\n"
                     "expect-screen BoatShop\nquit\n");
}

TEST_F(TutorialScenario, TheGlobesStepsWaitForARealDragAndThenARealPinch)
{
    TestSupport::MarkTutorialPlayed(m_Folder.Path());
    {
        auto opened = Engine::SqlitePreferenceStore::Open(m_Folder / "prefs.sqlite3");
        opened.m_Store->Set("TutorialRandomIDs", std::string(R"({"m_Array":[-1,-2,-3]})"));
    }
    const auto globePlayed = [&]
    {
        const auto played = nlohmann::json::parse(Prefs()["TutorialRandomIDs"].get<std::string>())["m_Array"];
        return std::find(played.begin(), played.end(), -4) != played.end();
    };
    const std::string toGlobe = "wait 1.5\ntap WorldButton\nwait 1.5\nexpect-screen World\n";
    Play("look.txt", "wait 3\ntap AcceptGTUButton\n" + toGlobe + "wait 5\npinch 600\nwait 1\nquit\n");
    EXPECT_FALSE(globePlayed()) << "looking, or a pinch while the globe waits for a drag, is not enough";
    Play("drag.txt", "wait 3\n" + toGlobe + "drag 300 700 900 900 2\nwait 1\nquit\n");
    EXPECT_FALSE(globePlayed()) << "the pinch is still to come";
    Play("both.txt", "wait 3\n" + toGlobe + "drag 300 700 900 900 2\nwait 1\npinch 600\nwait 1\nquit\n");
    EXPECT_TRUE(globePlayed());
}

} // namespace
