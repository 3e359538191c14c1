#include "Support/GameProcess.h"
#include "Support/PlayedTutorial.h"
#include "Support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

using TestSupport::Quoted;
using TestSupport::RunGame;

// The back key on the way to sea and at sea, on the real game: the overview goes back to the destinations,
// an open panel closes, then the voyage asks before leaving the game; the rescue's question closes and the
// voyage goes on; the result screen goes on to the hangar. The rescue's question states its price.
TEST(BackKeyScenario, FromTheOverviewToTheResultEachLayerGoesBackInTurn)
{
    TestSupport::TempFolder folder;
    const std::string data = " --data-dir " + Quoted(folder / "data");
    ASSERT_EQ(RunGame("grant boat 0" + data).m_Status, 0);
    TestSupport::MarkTutorialPlayed(folder / "data");
    std::ofstream(folder / "back.txt") << R"(wait 3
tap AcceptGTUButton
wait 1.5
tap PlayButton
wait 1
expect-screen Destination
tap DestinationElementButton 1
wait 0.6
tap OverviewButton
wait 1
expect-screen Overview
key back
wait 1
expect-screen Destination
tap DestinationElementButton 1
wait 0.6
tap OverviewButton
wait 1
tap StartButton
wait 2.5
expect-screen Level
tap MainSailButton
wait 0.6
key back
wait 0.6
key back
wait 0.6
tap LeaveGameNoButton
wait 0.6
tap SOSActionButton
wait 0.6
print-text SOSAction/Price
tap SOSButton
wait 0.8
print-text Price
key back
wait 0.6
tap SOSButton
wait 0.8
tap SOSYesButton
wait 2
expect-screen Lose
key back
wait 2
expect-screen Hangar
quit
)";
    const auto run = RunGame("--headless --size 540x960 --fixed-dt 0.1" + data + " --script " +
                             Quoted(folder / "back.txt"));
    EXPECT_EQ(run.m_Status, 0) << run.m_Output;
    // The rescue's question states its price: the journey's, as the settlement charges it.
    std::ifstream journey(std::filesystem::path(TIDEWAKE_SOURCE_DIR) /
                          "assets/data/journeys/Journey_001_Marseille_Toulon.json");
    const int price = nlohmann::json::parse(journey)["m_JourneySOSPrice"];
    EXPECT_NE(run.m_Output.find("The rescue costs " + std::to_string(price) + " coins."), std::string::npos)
        << run.m_Output;
    // So does the distress panel, before the question.
    EXPECT_NE(run.m_Output.find("SOSAction/Price: The rescue costs " + std::to_string(price) + " coins."),
              std::string::npos)
        << run.m_Output;
}

} // namespace
