/*
 * Runs the game as a separate process, ends it in the middle of a voyage and checks what the next
 * start makes of the saved game. Two tests share a pattern: launch in the background, poll the
 * preferences until the voyage is far enough along, kill, then start again on the same data
 * folder. The other two write the voyage record into the store by hand, so they can choose how
 * long ago it was saved or how it is broken. Money, journey count and miles are read back through
 * the prefs command, and they have to show each voyage booked exactly once.
 */
#include "Support/GameProcess.h"
#include "Support/PlayedTutorial.h"
#include "Support/TempFolder.h"
#include "engine/Prefs/PreferenceStore.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

namespace
{

using TestSupport::Quoted;
using TestSupport::RunGame;

// To sea on the new player's journey (Marseille to Toulon) with the main sail turned and set full.
constexpr const char* TO_SEA_TRIMMED = R"(wait 3
tap AcceptGTUButton
wait 1.5
expect-screen Hangar
tap PlayButton
wait 1
expect-screen Destination
tap DestinationElementButton 1
wait 0.6
tap OverviewButton
wait 1
expect-screen Overview
tap StartButton
wait 2
expect-screen Level
tap MainSailButton
wait 0.6
drag 540 1300 340 1110 0.4
drag 165 1414 940 1414 0.5
wait 0.3
tap CloseMainActionButton
wait 600
)";

// Kills a game with SIGKILL when the saved game shows what a test waits for: the phone's system ending an
// app it no longer shows.
class Resume : public ::testing::Test
{
protected:
    // Begins with a space so that it can be appended directly to a command.
    std::string Data() const { return " --data-dir " + Quoted(m_Folder / "data"); }

    // A second call with the same name overwrites the first script. The stream is closed before
    // the path is returned, so the game can read the file at once.
    std::filesystem::path Script(const std::string& name, const std::string& text)
    {
        const auto file = m_Folder / name;
        std::ofstream(file) << text;
        return file;
    }

    // Starts the game on `script` in the background; its process ID.
    pid_t Launch(const std::filesystem::path& script)
    {
        const auto pidFile = m_Folder / "pid";
        // The exec matters: it puts the game in the place of the subshell, so $! is the game's own
        // process ID. Without it the signal could hit the shell and leave the game running. The
        // log is truncated at each launch and so holds the latest run only.
        const std::string command = "(TIDEWAKE_DATE='" + std::string(TestSupport::TEST_DATE) + "' exec " +
                                    std::string(TIDEWAKE_BINARY_DIR) +
                                    "/tidewake --headless --size 540x960 --fixed-dt 0.1" + Data() +
                                    " --script " + Quoted(script) + " >" + Quoted(m_Folder / "log") +
                                    " 2>&1) & echo $! >" + Quoted(pidFile);
        // The outer shell returns once it has written the process ID, while the game runs on, so
        // the file can be read straight away.
        EXPECT_EQ(std::system(command.c_str()), 0);
        pid_t pid = 0;
        std::ifstream(pidFile) >> pid;
        return pid;
    }

    // Polls the saved game until `until` holds of it, then kills the game; false when it ended first or
    // 60 s went by.
    bool KillWhen(pid_t pid, const std::function<bool(const nlohmann::json&)>& until)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline)
        {
            // Each poll starts a prefs process of its own on the folder the running game is
            // writing to. A poll that fails is simply tried again.
            const auto prefs = RunGame("prefs" + Data(), false);
            if (prefs.m_Status == 0 && until(nlohmann::json::parse(prefs.m_Output)))
            {
                ::kill(pid, SIGKILL);
                // The game is the shell's child, not ours: wait for its lock to go instead.
                for (int i = 0; i < 100 && ::kill(pid, 0) == 0; ++i)
                {
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
                return true;
            }
            // Asked after the preferences were judged, so a game that ended by itself counts as a
            // failure unless the state read just before already satisfied the condition.
            if (::kill(pid, 0) != 0)
            {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ::kill(pid, SIGKILL);
        // The game has been killed here too, so a timeout leaves no process working on the folder
        // after the test.
        return false;
    }

    nlohmann::json Prefs()
    {
        const auto result = RunGame("prefs" + Data(), false);
        EXPECT_EQ(result.m_Status, 0);
        return nlohmann::json::parse(result.m_Output);
    }

    // The voyage record is JSON held as a string inside the preferences. A missing key and an
    // empty string both give null, so callers test for null before they look at a field.
    static nlohmann::json Kept(const nlohmann::json& prefs)
    {
        const std::string text = prefs.value("VoyageInProgress", std::string());
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
    }

    // The saved voyage has a quarter of its miles behind it.
    static bool AQuarterAcross(const nlohmann::json& prefs)
    {
        const auto kept = Kept(prefs);
        // The null test has to come first, because polling begins before the boat has put to sea.
        // For a journey of 45.4 miles the condition holds once fewer than 34.05 are left.
        return !kept.is_null() &&
               kept["m_MilesLeft"].get<double>() < 0.75 * kept["m_InitialMiles"].get<double>();
    }

    // The fleet is also JSON inside a string, hence the second parse. Takes the first boat in the
    // list, which is the granted one, as these tests grant just one.
    static nlohmann::json Boat(const nlohmann::json& prefs)
    {
        return nlohmann::json::parse(prefs["BoatElements"].get<std::string>())["m_BoatsData"][0];
    }

    // Reads what the last launched game printed, both its output and its errors.
    std::string Log() const
    {
        std::ifstream in(m_Folder / "log");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // GoogleTest builds a new fixture for each test, so the data, scripts, log and process ID in
    // here are never shared between tests.
    TestSupport::TempFolder m_Folder;
};

TEST_F(Resume, AVoyageKilledAtSeaIsTakenUpAgainAndPaidOnceEvenWhenKilledRightAfterItsBooking)
{
    // The boat has to be in the saved game before the launch, since the script goes straight from
    // the hangar to choosing a destination.
    ASSERT_EQ(RunGame("grant boat 0" + Data()).m_Status, 0);
    TestSupport::MarkTutorialPlayed(m_Folder / "data");

    // Killed a quarter of the way across.
    const pid_t first = Launch(Script("sail.txt", TO_SEA_TRIMMED));
    ASSERT_TRUE(KillWhen(first, AQuarterAcross)) << Log();
    // Read again after the kill, because the game may have saved once more between the poll that
    // matched and the signal. The figures below must come from the state the restart will find.
    const auto killed = Prefs();
    const auto kept = Kept(killed);
    ASSERT_FALSE(kept.is_null());
    EXPECT_EQ(kept["m_DepartureID"], 1);
    EXPECT_EQ(kept["m_DestinationID"], 2);
    EXPECT_EQ(kept["m_BoatID"], 0);
    EXPECT_EQ(kept["m_MainSailStep"], 6);
    EXPECT_EQ(killed["JourneyCount"], 0.0);
    EXPECT_EQ(killed["PlayerSoftCurrency"], 0);
    // The parts' wear reached the boat's record with the snapshot.
    const auto sails = Boat(killed)["_SectionData"]["_AcastillageData"]["_Maintenances"];
    // One worn part is enough, so the lowest condition is compared.
    EXPECT_LT(*std::min_element(sails.begin(), sails.end()), 1.0);
    const double milesLeft = kept["m_MilesLeft"];

    // The restart opens on the voyage, at the distance it was left at (the sail still set: it moves on),
    // and is killed the moment its outcome is booked, before the result screen is left.
    const pid_t second = Launch(Script("resume.txt", R"(wait 2
expect-screen Level
wait 3
print-text Distance/Miles
wait 600
)"));
    // The count is 0 until the voyage is booked, so the first poll that sees 1 kills the game as
    // soon after the booking as the polling allows.
    ASSERT_TRUE(KillWhen(second, [](const nlohmann::json& prefs) { return prefs["JourneyCount"] == 1.0; }))
        << Log();
    const std::string log = Log();
    const auto shown = log.find("Distance/Miles: ");
    ASSERT_NE(shown, std::string::npos) << log;
    // The label and its colon and space are 16 characters long; stoi reads the digits after them
    // and stops at whatever follows.
    const int shownMiles = std::stoi(log.substr(shown + 16));
    EXPECT_LE(shownMiles, static_cast<int>(std::ceil(milesLeft)));
    // The boat sails on for the five script seconds before the label is printed. With 30.4 miles
    // left at the kill, anything from 27 to 31 is accepted.
    EXPECT_GE(shownMiles, static_cast<int>(std::floor(milesLeft)) - 3);

    const auto booked = Prefs();
    // The record is emptied by the booking. Were it still there, the next start would take the
    // voyage up and pay it again.
    EXPECT_EQ(booked["VoyageInProgress"], "");
    EXPECT_EQ(booked["JourneyCount"], 1.0);
    const auto boat = Boat(booked);
    EXPECT_EQ(boat["_LocationID"], 2);
    // The whole journey's miles were sailed and paid, across the two runs.
    const double miles = boat["_Milles"];
    // The range lies around the 45.4 miles of this journey. If the restart forgot the quarter
    // already sailed, the total would be near 34; if it counted that quarter twice, near 57.
    EXPECT_GT(miles, 45.3);
    EXPECT_LT(miles, 46.5);
    std::ifstream in(std::filesystem::path(TIDEWAKE_SOURCE_DIR) / "assets/data/library/Library.json");
    const float coinValue = nlohmann::json::parse(in)["m_TravelledDistanceCoinValue"];
    // The same single-precision product and rounding as the game's pay are needed, or the sum
    // could be a coin off. Neither a pay ratio nor fuel enters it, so it holds for this boat under
    // sail and would have to change for a boat with another ratio.
    const int paid = static_cast<int>(std::nearbyint(coinValue * static_cast<float>(miles)));
    EXPECT_EQ(booked["PlayerSoftCurrency"], paid);

    // A third start finds nothing to take up and pays nothing again.
    const auto third = RunGame("--headless --size 540x960 --fixed-dt 0.1" + Data() + " --script " +
                               Quoted(Script("again.txt", "wait 3\nexpect-screen Hangar\nwait 2\nquit\n")));
    // The script ends with quit and expects the hangar, so a voyage taken up again would already
    // show as a failed status.
    ASSERT_EQ(third.m_Status, 0) << third.m_Output;
    const auto after = Prefs();
    EXPECT_EQ(after["JourneyCount"], 1.0);
    EXPECT_EQ(after["PlayerSoftCurrency"], paid);
    EXPECT_EQ(after["VoyageInProgress"], "");
}

// The restarts run with a clock set five minutes after the test's date, and the voyage has to
// cover its remaining miles in that gap. Each start is cut off after a chosen number of commits,
// to try the points at which a settlement could be left half done.
TEST_F(Resume, TheVoyageSailsOnWhileTheGameIsAwayAndArrivesPaidOnce)
{
    ASSERT_EQ(RunGame("grant boat 0" + Data()).m_Status, 0);
    TestSupport::MarkTutorialPlayed(m_Folder / "data");
    const pid_t first = Launch(Script("sail.txt", TO_SEA_TRIMMED));
    ASSERT_TRUE(KillWhen(first, AQuarterAcross)) << Log();
    ASSERT_EQ(Prefs()["JourneyCount"], 0.0);

    std::ifstream library(std::filesystem::path(TIDEWAKE_SOURCE_DIR) / "assets/data/library/Library.json");
    const float coinValue = nlohmann::json::parse(library)["m_TravelledDistanceCoinValue"];
    // Waits for the result screen instead of a fixed time. Most starts in the loop are expected to
    // be killed before they get through this script.
    const auto later = Script("later.txt", R"(wait 2
expect-screen Level
wait-screen Win 10
tap FinishButton
wait 1.5
expect-screen Hangar
quit
)");
    // Killed right after each commit in turn of the start that catches up: until the settlement's commit
    // the voyage is still kept and nothing is paid; from it on the voyage is paid once and no longer kept.
    bool settled = false;
    // The folder is not reset between rounds: each start goes on from what the one before left
    // behind, and is allowed one commit more. Forty rounds are the limit should the voyage never
    // settle.
    for (int commit = 1; commit <= 40 && !settled; ++commit)
    {
        SCOPED_TRACE("killed after commit " + std::to_string(commit));
        // The status is not checked, since being killed is the expected end. The last argument is
        // the date the game takes for now.
        const auto killed =
            RunGame("--headless --size 540x960 --fixed-dt 0.1" + Data() + " --script " + Quoted(later), true,
                    "TIDEWAKE_KILL_AFTER_WRITES=" + std::to_string(commit), "2026-03-14 10:05");
        const auto prefs = Prefs();
        // The emptied record is the sign of settlement. Journey count and money must agree with it
        // in either branch, which only works if all three are written in one commit.
        settled = prefs["VoyageInProgress"] == "";
        if (settled)
        {
            EXPECT_EQ(prefs["JourneyCount"], 1.0);
            const double miles = Boat(prefs)["_Milles"];
            EXPECT_EQ(prefs["PlayerSoftCurrency"],
                      static_cast<int>(std::nearbyint(coinValue * static_cast<float>(miles))));
        }
        else
        {
            EXPECT_EQ(prefs["JourneyCount"], 0.0) << killed.m_Output;
            EXPECT_EQ(prefs["PlayerSoftCurrency"], 0);
        }
    }
    // The loop also ends after its last round, and then none of the booked figures below would
    // mean anything.
    ASSERT_TRUE(settled);
    // Caught up and arrived: the whole journey sailed, its wear booked, and a later start pays nothing again.
    const auto booked = Prefs();
    const auto boat = Boat(booked);
    EXPECT_EQ(boat["_LocationID"], 2);
    const double miles = boat["_Milles"];
    EXPECT_GT(miles, 45.3);
    EXPECT_LT(miles, 46.5);
    const auto sails = boat["_SectionData"]["_AcastillageData"]["_Maintenances"];
    EXPECT_LT(*std::min_element(sails.begin(), sails.end()), 1.0);
    // Started another five minutes later, so a voyage still on record would have time to sail and
    // be paid a second time.
    const auto again = RunGame("--headless --size 540x960 --fixed-dt 0.1" + Data() + " --script " +
                                   Quoted(Script("again.txt", "wait 3\nexpect-screen Hangar\nquit\n")),
                               true, "", "2026-03-14 10:10");
    ASSERT_EQ(again.m_Status, 0) << again.m_Output;
    const auto after = Prefs();
    EXPECT_EQ(after["JourneyCount"], 1.0);
    EXPECT_EQ(after["PlayerSoftCurrency"], booked["PlayerSoftCurrency"]);
}

TEST_F(Resume, ALongTimeAwayShowsTheCatchUpBarInEachLanguageUntilTheVoyageHasCaughtUp)
{
    // Left mid-Atlantic an hour before the test's instant, the sail set; a slower phone's pace (120 steps of
    // 0.2 s a frame) makes the hour's catch-up last 150 frames, two and a half seconds of a window's.
    const std::string kept = R"({"m_DepartureID":43,"m_DestinationID":70,"m_MissionIndex":-1,"m_BoatID":0,)"
                             R"("m_InitialMiles":2837.47,"m_MilesLeft":2800.0,"m_ClockSeconds":80.0,)"
                             R"("m_Fuel":400.0,"m_MainSailAngle":-177,"m_MainSailStep":6,)"
                             R"("m_SavedAt":639090756000000000})";
    struct Case
    {
        const char* m_Language;
        const char* m_Title;
        // French sets a narrow no-break space before the sign, so 42 reads as 42, that space, then
        // %, while English has nothing in between.
        const char* m_PercentSign;
    };
    for (const Case& language : {Case{"en", "Catching up with your voyage", "%"},
                                 Case{"fr", "Votre voyage rattrape le temps passé", "\u202f%"}})
    {
        SCOPED_TRACE(language.m_Language);
        TestSupport::TempFolder folder;
        // Here the temporary folder itself is the data folder, so the store lies directly in it
        // and not in a subfolder as with the fixture's Data().
        const auto data = " --data-dir " + Quoted(folder.Path());
        ASSERT_EQ(RunGame("grant boat 0" + data).m_Status, 0);
        TestSupport::MarkTutorialPlayed(folder.Path());
        {
            // The block closes the store before the game opens the same database.
            auto store = Engine::SqlitePreferenceStore::Open(folder / "prefs.sqlite3").m_Store;
            store->SetString("VoyageInProgress", kept);
            store->SetString("PlayerLocalesCode", language.m_Language);
            // Marks the terms as accepted, because the script has no tap for them and expects to
            // open on the voyage.
            store->SetInt("PlayerGTUVersion", 1);
        }
        const auto picture = folder / (std::string("catch-up-") + language.m_Language + ".png");
        const auto script = folder / "away.txt";
        // At 0.1 s a frame the 150 frames of catching up last 15 script seconds. The first wait of
        // 10 ends while the card is up, and the 40 after it go well past its end.
        std::ofstream(script) << "wait 10\nexpect-screen Level\nprint-text CatchUp/Card/Title\n"
                                 "print-text CatchUp/Card/Percent\nscreenshot "
                              << picture.string()
                              << "\nwait 40\nexpect-screen Level\nprint-text Distance/Miles\n"
                                 "print-text CatchUp/Card/Percent\n";
        const auto run =
            RunGame("--headless --size 540x960 --fixed-dt 0.1" + data + " --script " + Quoted(script), true,
                    "TIDEWAKE_CATCH_UP_STEPS=120");
        // Caught up, the card is gone: its label is no longer shown, and the voyage sails on.
        EXPECT_EQ(run.m_Status, 1) << run.m_Output;
        // The last command is meant to fail, and this message shows that it failed for the right
        // reason and not at an earlier step.
        EXPECT_NE(run.m_Output.find("no shown label at CatchUp/Card/Percent"), std::string::npos)
            << run.m_Output;
        // Printed after the long wait, so it also proves that the script got as far as the voyage
        // view behind the card.
        EXPECT_NE(run.m_Output.find("Distance/Miles: "), std::string::npos) << run.m_Output;
        EXPECT_NE(run.m_Output.find(std::string("CatchUp/Card/Title: ") + language.m_Title),
                  std::string::npos)
            << run.m_Output;
        const auto shown = run.m_Output.find("CatchUp/Card/Percent: ");
        ASSERT_NE(shown, std::string::npos) << run.m_Output;
        // The label with its colon and space takes 22 characters. If the line starts at 0 and
        // reads 61% after the label, its newline is at 25, and 25 - 0 - 22 leaves the three
        // characters wanted.
        const std::string percent =
            run.m_Output.substr(shown + 22, run.m_Output.find('\n', shown) - shown - 22);
        const int value = std::stoi(percent);
        EXPECT_GT(value, 0) << percent;
        EXPECT_LT(value, 100) << percent;
        // Putting the text together again from the number checks the sign exactly, which stoi
        // alone would pass over.
        EXPECT_EQ(percent, std::to_string(value) + language.m_PercentSign);
        EXPECT_TRUE(std::filesystem::exists(picture));
        const auto prefs = nlohmann::json::parse(RunGame("prefs" + data, false).m_Output);
        // The catch-up must move the boat without booking anything.
        EXPECT_EQ(prefs["JourneyCount"], 0.0) << "an hour does not cross the Atlantic";
    }

    // A minute away catches up within a frame and shows no bar.
    TestSupport::TempFolder folder;
    const auto data = " --data-dir " + Quoted(folder.Path());
    ASSERT_EQ(RunGame("grant boat 0" + data).m_Status, 0);
    TestSupport::MarkTutorialPlayed(folder.Path());
    {
        auto store = Engine::SqlitePreferenceStore::Open(folder / "prefs.sqlite3").m_Store;
        std::string shortly = kept;
        // The new stamp is 35,400,000,000 ticks of 100 ns later, which is 59 minutes, so the hour
        // away shrinks to one minute. The 18 is the number of digits replaced.
        shortly.replace(shortly.find("639090756000000000"), 18, "639090791400000000");
        store->SetString("VoyageInProgress", shortly);
        store->SetInt("PlayerGTUVersion", 1);
    }
    const auto script = folder / "away.txt";
    std::ofstream(script) << "wait 3.2\nexpect-screen Level\nwait 0.3\nprint-text CatchUp/Card/Percent\n";
    // No slower pace is set here. At 120 steps a frame even this minute, 300 steps of 0.2 s, would
    // take three frames.
    const auto run =
        RunGame("--headless --size 540x960 --fixed-dt 0.1" + data + " --script " + Quoted(script));
    // Failure is again the expected end: the card's label must not be found shown.
    EXPECT_EQ(run.m_Status, 1) << run.m_Output;
    EXPECT_NE(run.m_Output.find("no shown label at CatchUp/Card/Percent"), std::string::npos) << run.m_Output;
}

TEST_F(Resume, AKeptVoyageThatCannotBeSailedIsKeptAsideAndTheGameOpensInTheHangar)
{
    // Leaves out the time of saving, and must still be accepted at the end of the test.
    const std::string good =
        R"({"m_DepartureID":1,"m_DestinationID":2,"m_MissionIndex":-1,"m_BoatID":0,)"
        R"("m_InitialMiles":45.4,"m_MilesLeft":20.0,"m_ClockSeconds":80.0,"m_Fuel":400.0})";
    struct Case
    {
        const char* m_Name;
        std::string m_Text;
    };
    // Each record breaks in one way: cut off in the middle, the same harbour at both ends, boat 7
    // when only boat 0 was granted, 90 miles left of 45.4, and mission 400.
    const Case cases[] = {
        {"not JSON", "{\"m_DepartureID\":1,"},
        {"no journey between its harbours", R"({"m_DepartureID":1,"m_DestinationID":1,"m_BoatID":0,)"
                                            R"("m_InitialMiles":45.4,"m_MilesLeft":20.0})"},
        {"a boat not in the fleet", R"({"m_DepartureID":1,"m_DestinationID":2,"m_BoatID":7,)"
                                    R"("m_InitialMiles":45.4,"m_MilesLeft":20.0})"},
        {"more miles left than the journey", R"({"m_DepartureID":1,"m_DestinationID":2,"m_BoatID":0,)"
                                             R"("m_InitialMiles":45.4,"m_MilesLeft":90.0})"},
        {"a mission that is not there", R"({"m_DepartureID":1,"m_DestinationID":2,"m_MissionIndex":400,)"
                                        R"("m_BoatID":0,"m_InitialMiles":45.4,"m_MilesLeft":20.0})"},
    };
    for (const auto& [name, text] : cases)
    {
        SCOPED_TRACE(name);
        TestSupport::TempFolder folder;
        const auto data = " --data-dir " + Quoted(folder.Path());
        ASSERT_EQ(RunGame("grant boat 0" + data).m_Status, 0);
        TestSupport::MarkTutorialPlayed(folder.Path());
        {
            auto store = Engine::SqlitePreferenceStore::Open(folder / "prefs.sqlite3").m_Store;
            store->SetString("VoyageInProgress", text);
        }
        const auto script = folder / "start.txt";
        // Both outcomes lead through the terms here, so the screen that follows them tells whether
        // the voyage was taken up.
        std::ofstream(script) << "wait 3\ntap AcceptGTUButton\nwait 1.5\nexpect-screen Hangar\nquit\n";
        const auto run =
            RunGame("--headless --size 540x960 --fixed-dt 0.1" + data + " --script " + Quoted(script));
        ASSERT_EQ(run.m_Status, 0) << run.m_Output;
        // The game has to name the preference it could not use, so that the loss does not pass in
        // silence.
        EXPECT_NE(run.m_Output.find("VoyageInProgress"), std::string::npos) << run.m_Output;
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        {
            const std::string file = entry.path().filename().string();
            // Only the two words in the file name are relied on, so the rest of the name may
            // change freely.
            if (file.find("unreadable") != std::string::npos &&
                file.find("VoyageInProgress") != std::string::npos)
            {
                ++kept;
                std::ifstream in(entry.path());
                // Compared byte for byte, as the copy is of use only if nothing of the player's
                // record was altered.
                EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
                          text);
            }
        }
        EXPECT_EQ(kept, 1);
        const auto prefs = nlohmann::json::parse(RunGame("prefs" + data, false).m_Output);
        // Emptied once set aside, so the next start does not stumble over the same record.
        EXPECT_EQ(prefs["VoyageInProgress"], "");
        EXPECT_EQ(prefs["JourneyCount"], 0.0);
    }

    // The same record whole is taken up again.
    TestSupport::TempFolder folder;
    const auto data = " --data-dir " + Quoted(folder.Path());
    ASSERT_EQ(RunGame("grant boat 0" + data).m_Status, 0);
    TestSupport::MarkTutorialPlayed(folder.Path());
    {
        auto store = Engine::SqlitePreferenceStore::Open(folder / "prefs.sqlite3").m_Store;
        // The counterpart to the cases above: with the same setup and a sound record the voyage
        // opens, so it was the text that sent the others to the hangar.
        store->SetString("VoyageInProgress", good);
    }
    const auto script = folder / "start.txt";
    std::ofstream(script) << "wait 3\ntap AcceptGTUButton\nwait 1.5\nexpect-screen Level\nquit\n";
    const auto run =
        RunGame("--headless --size 540x960 --fixed-dt 0.1" + data + " --script " + Quoted(script));
    EXPECT_EQ(run.m_Status, 0) << run.m_Output;
}

} // namespace
