/*
 * Runs the game as a separate process and judges it from outside: by its exit status, its printed
 * output and the files it leaves in its data folder. Each test gives the game fresh temporary
 * folders, so no saved game carries over between tests. What a run saved is read back by a further
 * run with the "prefs" command on the same folder. Status 0 means a completed run; the refused
 * inputs here end with 2 and a message naming the culprit.
 */
#include "Support/GameProcess.h"
#include "Support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

using TestSupport::CommandResult;
using TestSupport::Quoted;
using TestSupport::RunGame;

// The whole output must be one JSON document, since the parse throws on anything else and so fails
// the calling test.
nlohmann::json Prefs(const std::filesystem::path& dataDir)
{
    const auto result = RunGame("prefs --data-dir " + Quoted(dataDir));
    EXPECT_EQ(result.m_Status, 0) << result.m_Output;
    return nlohmann::json::parse(result.m_Output);
}

TEST(Game, HeadlessFirstRunStoresThePlayerAndASecondRunChangesNothing)
{
    TestSupport::TempFolder data;
    const auto first = RunGame("--headless --frames 3 --data-dir " + Quoted(data.Path()));
    ASSERT_EQ(first.m_Status, 0) << first.m_Output;
    const auto prefs = Prefs(data.Path());
    EXPECT_EQ(prefs["PlayerWeatherCurrency"], 10);
    EXPECT_EQ(prefs["PlayerMasterVolume"], 0.5);
    EXPECT_EQ(prefs["PlayerMusicVolume"], 0.5);
    EXPECT_EQ(prefs["PlayerGTUVersion"], -1);
    EXPECT_EQ(prefs["PlayerTotalHours"], 0);
    const std::string date = prefs["PlayerDate"];
    EXPECT_EQ(date.size(), 10u);
    EXPECT_EQ(prefs["PlayerCreateAccountDate"], date);

    // Same folder again: the comparison covers every saved key, so a starting balance granted
    // twice would show here.
    const auto second = RunGame("--headless --frames 3 --data-dir " + Quoted(data.Path()));
    ASSERT_EQ(second.m_Status, 0) << second.m_Output;
    EXPECT_EQ(Prefs(data.Path()), prefs);
}

// The game's calendar can be stopped at a chosen instant, so that a run sails the same day whatever the
// machine's date; a value that is not a date is refused before anything is opened.
TEST(Game, TheCalendarStopsAtTheGivenDateAndABadDateIsRefused)
{
    // A leap day, a late hour that must not roll over into the next day, and a single-digit day
    // and month that keep their zeros; the saved form puts the day first.
    const struct
    {
        std::string m_Given;
        std::string m_Saved;
    } dates[] = {
        {"2028-02-29", "29/02/2028"}, {"2027-12-31 23:59", "31/12/2027"}, {"2027-01-04", "04/01/2027"}};
    for (const auto& date : dates)
    {
        TestSupport::TempFolder data;
        const auto run =
            RunGame("--headless --frames 2 --data-dir " + Quoted(data.Path()), true, "", date.m_Given);
        ASSERT_EQ(run.m_Status, 0) << run.m_Output;
        EXPECT_EQ(Prefs(data.Path())["PlayerDate"], date.m_Saved) << date.m_Given;
    }
    // The first and last have the right shape but name a day or month that does not exist, so
    // checking the pattern alone would let them through.
    for (const std::string bad : {"2027-02-30", "tomorrow", "2027-13-01"})
    {
        TestSupport::TempFolder data;
        const auto run = RunGame("--headless --frames 2 --data-dir " + Quoted(data.Path()), true, "", bad);
        EXPECT_EQ(run.m_Status, 2) << bad;
        EXPECT_NE(run.m_Output.find("TIDEWAKE_DATE"), std::string::npos) << run.m_Output;
        EXPECT_FALSE(std::filesystem::exists(data.Path() / "prefs.sqlite3")) << bad;
    }
}

TEST(Game, ADamagedSavedGameIsKeptAndANewOneStarted)
{
    // The inner block closes the stream, so that all 3000 bytes are on disk before the game
    // starts.
    TestSupport::TempFolder data;
    {
        std::ofstream garbage(data / "prefs.sqlite3", std::ios::binary);
        for (int i = 0; i < 3000; ++i)
        {
            // A fixed pattern, the same on each run: 7, 138, 13 (269 cut to a byte) and so on.
            garbage.put(static_cast<char>((i * 131 + 7) & 0xFF));
        }
    }
    const auto run = RunGame("--headless --frames 3 --data-dir " + Quoted(data.Path()));
    ASSERT_EQ(run.m_Status, 0) << run.m_Output;
    EXPECT_NE(run.m_Output.find("could not be read"), std::string::npos) << run.m_Output;
    // Exactly one copy must be set aside, with its full size, and the output must give its path.
    int asides = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path()))
    {
        if (entry.path().filename().string().starts_with("prefs.sqlite3.unreadable-"))
        {
            ++asides;
            EXPECT_EQ(std::filesystem::file_size(entry.path()), 3000u);
            EXPECT_NE(run.m_Output.find(entry.path().string()), std::string::npos)
                << "the message names the copy";
        }
    }
    EXPECT_EQ(asides, 1);
    EXPECT_EQ(Prefs(data.Path())["PlayerWeatherCurrency"], 10);
}

TEST(Game, AMalformedTableStopsTheStartWithItsPosition)
{
    TestSupport::TempFolder data;
    TestSupport::TempFolder assets;
    std::filesystem::copy(std::filesystem::path(TIDEWAKE_SOURCE_DIR) / "assets", assets.Path(),
                          std::filesystem::copy_options::recursive);
    {
        // The leading line break puts the bad row on a line of its own even if the table ends
        // without one. The latitude is its second cell, hence "cell 2" below.
        std::ofstream table(assets / "tables/countries.csv", std::ios::app | std::ios::binary);
        table << "\nAtlantis,not-a-latitude,-30.0,TRUE,Atlantic";
    }
    const auto run = RunGame("--headless --frames 3 --data-dir " + Quoted(data.Path()) + " --assets " +
                             Quoted(assets.Path()));
    EXPECT_EQ(run.m_Status, 2) << run.m_Output;
    EXPECT_NE(run.m_Output.find("countries.csv"), std::string::npos) << run.m_Output;
    EXPECT_NE(run.m_Output.find("cell 2"), std::string::npos) << run.m_Output;
    EXPECT_NE(run.m_Output.find("not-a-latitude"), std::string::npos) << run.m_Output;

    const auto badOption = RunGame("--frames many");
    EXPECT_EQ(badOption.m_Status, 2);
    EXPECT_NE(badOption.m_Output.find("--frames"), std::string::npos);
}

} // namespace
