/*
 * Runs the game from its command line with small text scripts and judges it by exit status,
 * printed output and the preferences left behind. RunScript writes a script into a temporary
 * folder and plays it on that folder's data directory, so later runs in one test see what earlier
 * ones saved. Prefs then reads the saved values back through the game's prefs command. Where a
 * test needs a prepared save or a value from the library, it opens a GameHarness in this process
 * instead.
 */
#include "Support/GameHarness.h"
#include "Support/GameProcess.h"
#include "Support/TempFolder.h"
#include "engine/Prefs/PreferenceStore.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/LibraryManager.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{

using TestSupport::CommandResult;
using TestSupport::Quoted;
using TestSupport::RunGame;

using namespace Brelto::Tidewake;

// Plays a script headless at a phone's reference size with a fixed frame time.
CommandResult RunScript(const TestSupport::TempFolder& folder, const std::string& name,
                        const std::string& script)
{
    const auto file = folder / (name + ".txt");
    // The temporary stream is destroyed at the end of this statement, so the script is flushed and
    // closed before the game reads it.
    std::ofstream(file) << script;
    return RunGame("--headless --size 540x960 --fixed-dt 0.0166667 --data-dir " + Quoted(folder / "data") +
                   " --script " + Quoted(file));
}

nlohmann::json Prefs(const TestSupport::TempFolder& folder)
{
    const auto result = RunGame("prefs --data-dir " + Quoted(folder / "data"));
    // ASSERT macros need a void function, so a bad status is only recorded here; parse then throws
    // if the output is not JSON.
    EXPECT_EQ(result.m_Status, 0) << result.m_Output;
    return nlohmann::json::parse(result.m_Output);
}

int LibraryTermsVersion()
{
    TestSupport::GameHarness game;
    return game.Scene().FindObjectOfType<Game::LibraryManager>()->m_GTUANDPPVersion;
}

const char* FIRST_START = R"(# the bar fills, then the terms are asked for
frames 10
expect-screen Loading
wait 2.5
expect-screen Loading
tap AcceptGTUButton
wait 1.5
expect-screen Hangar
)";

TEST(Scenario, FirstStartAsksForTheTermsOnceAndLandsInTheHangar)
{
    TestSupport::TempFolder folder;
    const auto first = RunScript(folder, "first", FIRST_START);
    ASSERT_EQ(first.m_Status, 0) << first.m_Output;
    const auto prefs = Prefs(folder);
    EXPECT_EQ(prefs["PlayerGTUVersion"], LibraryTermsVersion());
    EXPECT_EQ(prefs["PlayerAnalytics"], 0) << "accepting the terms does not give the statistics consent";

    // Ten frames of 0.0166667 s and the wait come to about 3.17 s without a tap, past the 2.67 s
    // at which the first start was still on Loading.
    const auto second =
        RunScript(folder, "second", "frames 10\nexpect-screen Loading\nwait 3\nexpect-screen Hangar\n");
    EXPECT_EQ(second.m_Status, 0) << second.m_Output;
    const auto noTerms = RunScript(folder, "noterms", "wait 2.5\ntap AcceptGTUButton\n");
    EXPECT_EQ(noTerms.m_Status, 1) << "the terms are not asked for again";
    EXPECT_NE(noTerms.m_Output.find("AcceptGTUButton"), std::string::npos) << noTerms.m_Output;
}

TEST(Scenario, AFailedExpectationOrABadScriptEndsTheRunWithAMessage)
{
    TestSupport::TempFolder folder;
    const auto wrong = RunScript(folder, "wrong", "frames 2\nexpect-screen Hangar\n");
    EXPECT_EQ(wrong.m_Status, 1);
    EXPECT_NE(wrong.m_Output.find("expected the screen Hangar, the game shows Loading"), std::string::npos)
        << wrong.m_Output;
    const auto bad = RunScript(folder, "bad", "frames 2\nfly away\n");
    EXPECT_EQ(bad.m_Status, 2) << "a script that does not read is bad input";
    // The leading 2 is the number of the script line that holds the unknown command.
    EXPECT_NE(bad.m_Output.find("2: unknown command 'fly'"), std::string::npos) << bad.m_Output;
}

TEST(Scenario, ADragAcrossTheBoatRowSelectsTheNextOwnedBoat)
{
    TestSupport::TempFolder folder;
    std::filesystem::create_directories(folder / "data");
    int secondBoat = -1;
    {
        auto opened = Engine::SqlitePreferenceStore::Open(folder / "data" / "prefs.sqlite3");
        TestSupport::GameHarness game(std::move(opened.m_Store));
        game.Activate();
        const auto& boats = Game::LibraryManager::Instance()->m_BoatScriptableObjects;
        ASSERT_GE(boats.size(), 2u);
        auto* save = Data::SaveManager::Instance();
        save->_SavePlayerManager()->SetGTUVersion(Game::LibraryManager::Instance()->m_GTUANDPPVersion);
        save->_SaveBoatManager()->AddBoat(boats[0]->Id());
        save->_SaveBoatManager()->AddBoat(boats[1]->Id());
        save->_SaveBoatManager()->SetBoatID(boats[0]->Id());
        save->_SaveBoatManager()->SetCurrentBoatID(0);
        secondBoat = boats[1]->Id();
    }
    Engine::Preferences::Install(std::make_unique<Engine::MemoryPreferenceStore>());

    // Script coordinates are in reference pixels, twice the window's: the drag from x 860 to 220
    // covers 430 to 110 in the window that is 540 wide.
    const auto run = RunScript(folder, "drag", R"(wait 3
expect-screen Hangar
drag 860 760 220 760 0.4
wait 1
expect-screen Hangar
)");
    ASSERT_EQ(run.m_Status, 0) << run.m_Output;
    const auto prefs = Prefs(folder);
    // CurrentBoatID is a place among the owned boats, so it goes from 0 to 1, while BoatID is the
    // catalogue id of the boat at that place.
    EXPECT_EQ(prefs["CurrentBoatID"], 1);
    EXPECT_EQ(prefs["BoatID"], secondBoat);
}

} // namespace
