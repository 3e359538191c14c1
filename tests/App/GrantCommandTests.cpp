/*
 * Drives the `grant` command from outside and checks what it leaves in the saved game. Each step
 * is a separate process on the same data folder, so a grant has to be stored before the next
 * `grant` or `prefs` can see it. Accepted grants are checked through the values `prefs` prints,
 * refused ones through status 2, a message and a save file whose bytes stay the same.
 */
#include "Support/GameProcess.h"
#include "Support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace
{

using TestSupport::Quoted;
using TestSupport::RunGame;

std::string DataDir(const TestSupport::TempFolder& folder)
{
    // Starts with a space, because callers append it directly to a command. It names a subfolder,
    // so a test can tell whether the game created a save there.
    return " --data-dir " + Quoted(folder / "data");
}

nlohmann::json Prefs(const TestSupport::TempFolder& folder)
{
    const auto result = RunGame("prefs" + DataDir(folder), false);
    EXPECT_EQ(result.m_Status, 0);
    return nlohmann::json::parse(result.m_Output);
}

std::string FileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    // Copies the stream unformatted; together with binary mode this keeps each byte, so two
    // results can be compared for equality.
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(GrantCommand, ABoatArrivesAsNewWithItsNameAndIsSelectedInAnEmptyHangar)
{
    TestSupport::TempFolder folder;
    const auto granted = RunGame("grant boat 3" + DataDir(folder));
    ASSERT_EQ(granted.m_Status, 0) << granted.m_Output;
    const auto prefs = Prefs(folder);
    EXPECT_EQ(prefs["BoatID"], 3);
    // The preference holds the boats as JSON text inside a string, hence the second parse.
    const auto boats = nlohmann::json::parse(prefs["BoatElements"].get<std::string>())["m_BoatsData"];
    ASSERT_EQ(boats.size(), 1u);
    EXPECT_EQ(boats[0]["_ID"], 3);
    EXPECT_FALSE(boats[0]["_BoatName"].get<std::string>().empty());
    // A new boat: every element unlocked, every condition as new.
    for (const char* section : {"_StructureData", "_AcastillageData", "_EngineData", "_AccessoryData"})
    {
        const auto& data = boats[0]["_SectionData"][section];
        EXPECT_FALSE(data["_Improvements"].empty()) << section;
        // Conditions are matched to elements by position, so both lists must have the same length.
        EXPECT_EQ(data["_Improvements"].size(), data["_Maintenances"].size()) << section;
        for (const auto& condition : data["_Maintenances"])
        {
            EXPECT_EQ(condition, 1.0) << section;
        }
    }

    // A second boat keeps the first one selected.
    ASSERT_EQ(RunGame("grant boat 5" + DataDir(folder)).m_Status, 0);
    // Read from a new process: boat 5 has been added by now, and the selection is still 3.
    EXPECT_EQ(Prefs(folder)["BoatID"], 3);
}

TEST(GrantCommand, CurrenciesAddUp)
{
    TestSupport::TempFolder folder;
    ASSERT_EQ(RunGame("grant coins 1200" + DataDir(folder)).m_Status, 0);
    ASSERT_EQ(RunGame("grant coins 300" + DataDir(folder)).m_Status, 0);
    ASSERT_EQ(RunGame("grant diamonds 7" + DataDir(folder)).m_Status, 0);
    // Coins and diamonds are checked as plain totals from 0 (1200 + 300 = 1500). The tokens may
    // already have a balance, so it is read first and the grant is measured against it.
    const int tokensBefore = Prefs(folder)["PlayerWeatherCurrency"];
    ASSERT_EQ(RunGame("grant tokens 40" + DataDir(folder)).m_Status, 0);
    const auto prefs = Prefs(folder);
    EXPECT_EQ(prefs["PlayerSoftCurrency"], 1500);
    EXPECT_EQ(prefs["PlayerHardCurrency"], 7);
    // Like a purchase, a grant goes past the token cap.
    EXPECT_EQ(prefs["PlayerWeatherCurrency"], tokensBefore + 40);
}

TEST(GrantCommand, ARefusedGrantSaysWhyAndWritesNothing)
{
    TestSupport::TempFolder folder;
    // Puts boat 0 in the save, so that granting it again is refused as owned already and there is
    // a file to compare.
    ASSERT_EQ(RunGame("grant boat 0" + DataDir(folder)).m_Status, 0);
    const auto file = folder / "data" / "prefs.sqlite3";
    const std::string before = FileBytes(file);
    struct Case
    {
        const char* m_Arguments;
        const char* m_Message;
    };
    for (const Case& refused : {
             Case{"grant boat 0", "owned already"},
             Case{"grant boat 999", "no boat 999"},
             Case{"grant boat -1", "no boat -1"},
             Case{"grant coins -5", "negative"},
             Case{"grant diamonds -1", "negative"},
             Case{"grant tokens -2", "negative"},
             Case{"grant coins lots", "not a whole number"},
             Case{"grant ships 3", "unknown grant"},
             Case{"grant coins 5 --colour red", "unknown option"},
         })
    {
        // The cases share one save, so their order does not matter as long as each is refused.
        const auto result = RunGame(std::string(refused.m_Arguments) + DataDir(folder));
        EXPECT_EQ(result.m_Status, 2) << refused.m_Arguments;
        EXPECT_NE(result.m_Output.find(refused.m_Message), std::string::npos)
            << refused.m_Arguments << ": " << result.m_Output;
    }
    // One comparison after the loop covers all the cases: a write by any of them would show here,
    // even one that left the printed values alike.
    EXPECT_EQ(FileBytes(file), before);

    // A refusal on a folder without a saved game creates none.
    TestSupport::TempFolder empty;
    EXPECT_EQ(RunGame("grant boat 999" + DataDir(empty)).m_Status, 2);
    EXPECT_FALSE(std::filesystem::exists(empty / "data" / "prefs.sqlite3"));
}

} // namespace
