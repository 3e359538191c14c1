/*
 * Runs the game's forecast command on a temporary data folder and reads its output, one JSON
 * object a line for each day. The saved player date is the link between test and command: it is
 * written through the preference store, the store is released, and the command then finds it in
 * the folder. The same command line is used before and after the date moves, so a difference in
 * output comes from the date.
 */
#include "Support/GameProcess.h"
#include "Support/TempFolder.h"
#include "app/PreferenceFile.h"
#include "engine/Prefs/PreferenceStore.h"
#include "game/Data/SavePlayerManager.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace Brelto::Tidewake::Tests
{

namespace
{
// The command's standard output only: forecasts are compared line by line.
std::string RunCommand(const std::string& arguments)
{
    return TestSupport::RunGame(arguments, false).m_Output;
}

void SaveDates(const std::filesystem::path& dataDir, const std::string& playerDate)
{
    std::filesystem::create_directories(dataDir);
    std::string error;
    // ASSERT_TRUE returns from the function it stands in, which is why this helper returns void
    // and gives no result.
    ASSERT_TRUE(::Tidewake::App::InstallPreferenceFile(dataDir, error)) << error;
    Engine::Preferences::Store().SetString(Data::SavePlayerManager::PLAYER_DATE, playerDate);
    Engine::Preferences::Store().SetString(Data::SavePlayerManager::PLAYER_CREATE_ACCOUNT_DATE, "01/01/2024");
    // Uninstalls the store so that the test holds none while the command works on the same folder.
    Engine::Preferences::Install(nullptr);
}
} // namespace

TEST(ForecastCommand, IsRepeatableMovesWithTheSavedDateAndStaysInBounds)
{
    // A folder of its own: other runs of the tests may be going on at the same time.
    const TestSupport::TempFolder folder;
    const auto dataDir = folder / "data";
    SaveDates(dataDir, "10/06/2025");
    const std::string command =
        "forecast --departure 1 --destination 0 --days 12 --data-dir " + TestSupport::Quoted(dataDir);
    const std::string first = RunCommand(command);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(RunCommand(command), first);

    std::istringstream lines(first);
    std::string line;
    int day = 0;
    while (std::getline(lines, line))
    {
        const auto json = nlohmann::json::parse(line);
        // Days are numbered from 0 without gaps; the counter then also proves that 12 lines came
        // out.
        EXPECT_EQ(json["day"], day++);
        EXPECT_GE(json["power"].get<int>(), 0);
        EXPECT_LE(json["power"].get<int>(), 80);
        EXPECT_GE(json["current_power"].get<float>(), 0.6f);
        EXPECT_LE(json["current_power"].get<float>(), 7.2f);
        ASSERT_EQ(json["subs"].size(), 4u);
        for (const auto& sub : json["subs"])
        {
            EXPECT_FALSE(sub["weather"].get<std::string>().empty());
            // Each of the four parts of a day may stray from the day's current by 0.6 at most; the
            // extra 1e-4 absorbs rounding in the printed numbers.
            EXPECT_LE(std::fabs(sub["current_power"].get<float>() - json["current_power"].get<float>()),
                      0.6f + 1e-4f);
        }
    }
    EXPECT_EQ(day, 12);
    EXPECT_NE(first.find("\"date\":\"10/06/2025\""), std::string::npos);

    // One day later, as the day comes before the month in this format.
    SaveDates(dataDir, "11/06/2025");
    const std::string later = RunCommand(command);
    EXPECT_NE(later, first);
    // The second day of the first forecast is the first day of the later one.
    const auto secondDay = nlohmann::json::parse(
        first.substr(first.find('\n') + 1, first.find('\n', first.find('\n') + 1) - first.find('\n') - 1));
    const auto firstLater = nlohmann::json::parse(later.substr(0, later.find('\n')));
    // Only the values drawn for the date are compared. The day number differs by design: 1 in the
    // first forecast, 0 in the later one.
    EXPECT_EQ(secondDay["power"], firstLater["power"]);
    EXPECT_EQ(secondDay["subs"], firstLater["subs"]);

    EXPECT_NE(TestSupport::RunGame("forecast --departure 1 --destination 0 --days 0")
                  .m_Output.find("--days must lie between 1 and 365"),
              std::string::npos);
    // The day count is valid here, so that the unknown departure is what gets reported.
    EXPECT_NE(TestSupport::RunGame("forecast --departure 9999 --destination 0 --days 2 --data-dir " +
                                   TestSupport::Quoted(dataDir))
                  .m_Output.find("is not a country of the table"),
              std::string::npos);
}

} // namespace Brelto::Tidewake::Tests
