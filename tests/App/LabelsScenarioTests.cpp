/*
 * Plays one scripted trip from the hangar through the destination screen to the overview, printing
 * labels on the way, and checks their wording in the game's output. The saved game is set up
 * first, with a boat granted and the tutorial marked as played. Fixed labels are searched for as
 * whole strings, while the forecast lines are walked one by one, because their weather and wind
 * can vary.
 */
#include "Support/GameProcess.h"
#include "Support/PlayedTutorial.h"
#include "Support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace
{

using TestSupport::Quoted;
using TestSupport::RunGame;

// On the real game, from the hangar to the forecast and the overview: every figure says what it counts and
// every weather picture is named.
TEST(LabelsScenario, OnTheWayToSeaEveryFigureHasItsWords)
{
    TestSupport::TempFolder folder;
    const std::string data = " --data-dir " + Quoted(folder / "data");
    ASSERT_EQ(RunGame("grant boat 0" + data).m_Status, 0);
    TestSupport::MarkTutorialPlayed(folder / "data");
    // The temporary stream closes at the end of this statement, so the script is complete before
    // the game reads it.
    std::ofstream(folder / "labels.txt") << R"(wait 3
tap AcceptGTUButton
wait 1.5
expect-screen Hangar
print-text Gauges/Text
print-text Gauges/Hangar_PartsOwned
tap PlayButton
wait 1
expect-screen Destination
print-text List/Subtitle
tap DestinationElementButton 1
wait 0.6
print-text Forecast/WeatherName
print-text Forecast/Power
tap OverviewButton
wait 1
expect-screen Overview
print-text Route
quit
)";
    const auto run = RunGame("--headless --size 540x960 --fixed-dt 0.1" + data + " --script " +
                             Quoted(folder / "labels.txt"));
    ASSERT_EQ(run.m_Status, 0) << run.m_Output;
    const auto has = [&run](const std::string& text)
    {
        return run.m_Output.find(text) != std::string::npos;
    };
    for (const std::string& expected :
         {std::string("<sprite name=\"CrossWear\"> 0 worn   <sprite name=\"CrossDestroy\"> 0 broken"),
          std::string("Hangar_PartsOwned: parts owned"),
          std::string("Subtitle: From Marseille: choose a voyage and check the forecast."),
          std::string("Route: Marseille → Toulon")})
    {
        EXPECT_TRUE(has(expected)) << expected << "\n" << run.m_Output;
    }
    // Five days of forecast, each weather named and each wind with its unit.
    std::size_t names = 0;
    std::size_t winds = 0;
    // One print-text command prints a line for each matching label, so the search resumes just
    // past the last hit until none is left.
    for (std::size_t at = run.m_Output.find("Forecast/WeatherName: "); at != std::string::npos;
         at = run.m_Output.find("Forecast/WeatherName: ", at + 1))
    {
        const auto end = run.m_Output.find('\n', at);
        // 22 is the length of "Forecast/WeatherName: ", so this keeps only the text between the
        // prefix and the end of the line.
        const std::string name = run.m_Output.substr(at + 22, end - at - 22);
        EXPECT_TRUE(name == "Clear" || name == "Few clouds" || name == "Cloudy" || name == "Rain" ||
                    name == "Fog" || name == "Storm" || name == "Thunderstorm")
            << name;
        ++names;
    }
    for (std::size_t at = run.m_Output.find("Forecast/Power: "); at != std::string::npos;
         at = run.m_Output.find("Forecast/Power: ", at + 1))
    {
        const auto end = run.m_Output.find('\n', at);
        // Checks just the last three characters, so a line ending in "12 kn" passes whatever the
        // number.
        EXPECT_EQ(run.m_Output.substr(end - 3, 3), " kn") << run.m_Output.substr(at, end - at);
        ++winds;
    }
    // The counts matter because the loops above would pass without checking anything if no
    // forecast line was printed.
    EXPECT_EQ(names, 5u) << run.m_Output;
    EXPECT_EQ(winds, 5u) << run.m_Output;
}

} // namespace
