/*
 * Checks what the game hands to analytics, notifications and store review, and what of it lasts on
 * disk. The ServicesTest tests play the game in this process with recording backends installed
 * behind the engine's services: a manager is called, and the test reads what reached the backend.
 * The LocalRecords test writes and reopens the database without a game. The command tests run the
 * built program several times over one data folder, so each run starts from what the one before it
 * saved, and read the events back with its "analytics" command.
 */
#include "Support/GameHarness.h"
#include "Support/GameProcess.h"
#include "Support/PlayedTutorial.h"
#include "Support/TempFolder.h"
#include "engine/Prefs/PreferenceStore.h"
#include "engine/Services/Analytics.h"
#include "engine/Services/LocalRecords.h"
#include "engine/Services/Notifications.h"
#include "engine/Services/StoreReview.h"
#include "game/Data/SaveAnalyticsManager.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SaveMissionManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/NotificationsManager.h"
#include "game/Game/StoreReviewManager.h"
#include "game/Tools/AnalyticsManager.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

namespace
{

using namespace Brelto::Tidewake;
using Engine::DateTime;

class ServicesTest : public ::testing::Test
{
protected:
    // The backends go in before the game is activated, because it already uses them at start, when
    // it asks for the notification permission. Each raw pointer is taken before its owner is moved
    // into the service, as the unique_ptr is null afterwards.
    void SetUp() override
    {
        auto analytics = std::make_unique<Engine::MemoryAnalyticsBackend>();
        m_Analytics = analytics.get();
        Engine::Analytics::Install(std::move(analytics));
        auto notifications = std::make_unique<Engine::MemoryNotificationBackend>();
        m_Notifications = notifications.get();
        Engine::Notifications::Install(std::move(notifications));
        auto review = std::make_unique<Engine::RecordedStoreReviewBackend>();
        m_Review = review.get();
        Engine::StoreReview::Install(std::move(review));
        m_Game = std::make_unique<TestSupport::GameHarness>();
        m_Game->Activate();
    }
    // Reverses the order of SetUp: the game ends while its backends are still installed, and only
    // then are they taken out. The three raw pointers must not be used after that.
    void TearDown() override
    {
        m_Game.reset();
        Engine::Analytics::Install(nullptr);
        Engine::Notifications::Install(nullptr);
        Engine::StoreReview::Install(nullptr);
    }
    Data::SaveManager& Save() { return *Data::SaveManager::Instance(); }
    Tools::AnalyticsManager& Analytics() { return *Tools::AnalyticsManager::Instance(); }

    Engine::MemoryAnalyticsBackend* m_Analytics = nullptr;
    Engine::MemoryNotificationBackend* m_Notifications = nullptr;
    Engine::RecordedStoreReviewBackend* m_Review = nullptr;
    std::unique_ptr<TestSupport::GameHarness> m_Game;
};

TEST_F(ServicesTest, EventsAreKeptOnlyWhileTheConsentAllowsAndDeletionErasesThem)
{
    // Consent never given: the loading screen applies the saved 0, nothing is kept.
    m_Game->Frames(200);
    Analytics().SendCustomEvent(Tools::AnalyticsManager::ANALYTICS_HAS_USED_SKIP_EVENT_NAME);
    EXPECT_TRUE(m_Analytics->Events().empty());

    Analytics().ManageAnalytics(true, true);
    EXPECT_EQ(Save()._SavePlayerManager()->PlayerAnalytics(), 1);
    Analytics().SendCustomEvent("endLevel", {{"IsWin", true}, {"DestinationID", 4}});
    ASSERT_EQ(m_Analytics->Events().size(), 1u);
    // Parameters stay in the order given, IsWin before DestinationID, and the date is written day
    // first. The time is still 10:00:00 after 200 frames, since the calendar stands at the test's
    // starting instant.
    EXPECT_EQ(
        Engine::Analytics::ToJsonLine(m_Analytics->Events()[0]),
        R"({"time":"14/03/2026 10:00:00","name":"endLevel","parameters":{"IsWin":true,"DestinationID":4}})");

    // Withdrawing consent stops new events but keeps the old one, so the count stays at 1 instead
    // of falling to 0.
    Analytics().ManageAnalytics(false, true);
    Analytics().SendCustomEvent("hasUsedSkip");
    EXPECT_EQ(m_Analytics->Events().size(), 1u) << "withdrawn consent stops recording";
    EXPECT_EQ(Save()._SavePlayerManager()->PlayerAnalytics(), 0);

    // Consent is given again first, so the stopped collection and the saved 0 below must come from
    // DeleteAnalytics.
    Analytics().ManageAnalytics(true, true);
    Analytics().DeleteAnalytics();
    EXPECT_TRUE(m_Analytics->Events().empty());
    EXPECT_FALSE(m_Analytics->IsCollecting());
    EXPECT_EQ(Save()._SavePlayerManager()->PlayerAnalytics(), 0);
}

TEST_F(ServicesTest, TheHangarSendsEachOneTimeFlagOnceAndClearsIt)
{
    Analytics().ManageAnalytics(true, false);
    auto& flags = *Save()._SaveAnalyticsManager();
    flags.ManageHasRepairedElement(true);
    flags.ManageHasImprovedElement(true);
    flags.ManageAllElementImproved(true);
    // The second call must find the flags lowered by the first; were they still up, there would be
    // six names instead of three.
    Analytics().ManageSpecificEventsWithParameters();
    Analytics().ManageSpecificEventsWithParameters();
    std::vector<std::string> names;
    for (const auto& event : m_Analytics->Events())
    {
        names.push_back(event.m_Name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"hasRepairedElement", "hasImprovedElement",
                                               "hasAllElementImproved"}));
    EXPECT_EQ(flags._HasRepairedElement() + flags._HasImprovedElement() + flags._AllElementImproved(), 0);
}

TEST_F(ServicesTest, LeavingSchedulesEachReminderOnceAndReturningCancelsThem)
{
    auto& manager = *Game::NotificationsManager::Instance();
    EXPECT_TRUE(m_Notifications->HasPermission()) << "asked for at start";
    EXPECT_EQ(m_Notifications->Channels().size(), manager.m_NotificationScriptableObjects.size() + 3);

    // Paused twice with no return in between: a second copy of the reminders would break the exact
    // count below.
    m_Game->Scene().SendApplicationPause(true);
    m_Game->Scene().SendApplicationPause(true);
    const auto& scheduled = m_Notifications->Scheduled();
    ASSERT_EQ(scheduled.size(), manager.m_NotificationScriptableObjects.size() + 1);
    EXPECT_EQ(scheduled[0].m_Id, manager.m_NotificationScriptableObjects[0].m_ID);
    EXPECT_FALSE(scheduled[0].m_Text.empty()) << "the text comes from the string table";
    m_Game->Scene().SendApplicationPause(false);
    EXPECT_TRUE(m_Notifications->Scheduled().empty());

    m_Game->Scene().SendApplicationPause(true);
    // The backend is handed the moment the first object's delay ends, so a reminder falls due
    // without waiting or moving the calendar.
    m_Notifications->Update(
        DateTime::Now().AddSeconds(manager.m_NotificationScriptableObjects[0].m_FireTimeInSeconds));
    EXPECT_FALSE(m_Notifications->Delivered().empty()) << "a reminder is shown when its time comes";
}

TEST_F(ServicesTest, TheMissionReminderWaitsForTheRenewalOrTheFirstDelay)
{
    auto& manager = *Game::NotificationsManager::Instance();
    auto& missions = *Save()._SaveMissionManager();
    const auto& first = *manager.m_NotificationMissionFirstScriptableObject;
    const auto& second = *manager.m_NotificationMissionSecondScriptableObject;
    // Finds a scheduled reminder by its id, or gives null. The pointer leads into the backend's
    // own list, so it is read before the next SendNotifications can change that list.
    const auto reminderFor = [&](const std::string& id) -> const Engine::ScheduledNotification*
    {
        for (const auto& notification : m_Notifications->Scheduled())
        {
            if (notification.m_Id == id)
            {
                return &notification;
            }
        }
        return nullptr;
    };

    missions.SetStopPlayTime();
    // The timer is set beyond the first delay, and the reminder must wait for the timer. With a
    // delay of 3600 seconds the timer holds 7200, so the reminder is due at 12:00, not 11:00.
    missions.SetUpdateTimerValue(static_cast<float>(first.m_FireTimeInSeconds * 2));
    manager.SendNotifications();
    const auto* running = reminderFor(first.m_ID);
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->m_FireTime, DateTime::Now().AddSeconds(first.m_FireTimeInSeconds * 2));

    // A timer below zero has run out: the reminder now carries the second object's id, yet its
    // delay is still the first object's.
    missions.SetUpdateTimerValue(-30.0f);
    manager.SendNotifications();
    const auto* ready = reminderFor(second.m_ID);
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->m_FireTime, DateTime::Now().AddSeconds(first.m_FireTimeInSeconds));
}

TEST_F(ServicesTest, TheReviewIsAskedAtTheChosenVoyageCountsAndAFailureBlocksUntilRestart)
{
    auto& review = *Game::StoreReviewManager::Instance();
    // The voyages then go through both counts: at 1 nothing is asked, at 2 one request is made and
    // launched, at 3 the request is made to fail.
    review.m_JourneyToReviewCount = {2, 3};
    auto& journeys = *Save()._SaveJourneyManager();
    journeys.AddJourneyCount();
    review.Initialization();
    EXPECT_TRUE(m_Review->Requests().empty());
    journeys.AddJourneyCount();
    review.Initialization();
    EXPECT_EQ(m_Review->Requests().size(), 1u);
    EXPECT_EQ(m_Review->LaunchCount(), 1);
    EXPECT_FALSE(review.IsReviewInProgress()) << "a completed prompt allows the next one";

    journeys.AddJourneyCount();
    // Two calls follow but only one failure is arranged. The total staying at 1 shows that the
    // second call made no request and that the failed one was not recorded.
    m_Review->FailNextRequest("no store");
    review.Initialization();
    review.Initialization();
    EXPECT_EQ(m_Review->Requests().size(), 1u);
    EXPECT_TRUE(review.IsReviewInProgress()) << "a failed request blocks further prompts";
}

TEST(LocalRecordsTest, EventsAndReviewRequestsLastInTheSavedGameFile)
{
    TestSupport::TempFolder folder;
    {
        // The inner scope lets go of the records and of the backend that shares them, so what is
        // read afterwards comes from the file and not from a live object.
        auto records = Engine::LocalRecords::Open(folder / "prefs.sqlite3");
        Engine::LocalAnalyticsBackend analytics(records);
        // Recorded before collection starts, so it is dropped; this is why a single event is
        // expected after reopening.
        analytics.RecordEvent("ignored", {});
        analytics.StartDataCollection();
        analytics.RecordEvent("hasSeenWorld",
                              {{"SailingCount", 3.0f}, {"Name", std::string("a \"quoted\" name")}});
        records->AddReviewRequest("14/03/2026 10:00:00");
    }
    auto reopened = Engine::LocalRecords::Open(folder / "prefs.sqlite3");
    const auto events = reopened->Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].m_Name, "hasSeenWorld");
    EXPECT_EQ(
        events[0].m_Parameters,
        (Engine::AnalyticsParameters{{"SailingCount", 3.0f}, {"Name", std::string("a \"quoted\" name")}}));
    EXPECT_EQ(reopened->ReviewRequests(), std::vector<std::string>{"14/03/2026 10:00:00"});
    reopened->DeleteEvents();
    EXPECT_TRUE(reopened->Events().empty());
}

TEST(AnalyticsCommandTest, PrintsNothingWithoutConsentAndTheEventsOfAPlayerWhoConsented)
{
    TestSupport::TempFolder folder;
    const std::string dataDir = " --data-dir " + TestSupport::Quoted(folder.Path());
    auto result = TestSupport::RunGame("analytics" + dataDir);
    EXPECT_EQ(result.m_Status, 0);
    EXPECT_EQ(result.m_Output, "") << "no saved game yet";
    // Must come after the first check, because it creates the saved game that the check needs to
    // be absent.
    TestSupport::MarkTutorialPlayed(folder.Path());

    // Plays one script and gives the exit status. The temporary stream closes at the end of its
    // statement, so the commands are written out before the game reads them.
    const auto play = [&](const std::string& name, const std::string& commands)
    {
        const auto script = folder / name;
        std::ofstream(script) << commands;
        return TestSupport::RunGame("--headless --size 270x480 --fixed-dt 0.02 --script " +
                                    TestSupport::Quoted(script) + dataDir)
            .m_Status;
    };
    // Accepting the terms is not consent to analytics: the tap on WorldButton that follows must
    // leave no event.
    ASSERT_EQ(play("accept.txt", "wait 3\ntap AcceptGTUButton\nwait 1.5\ntap WorldButton\nwait 1\nquit\n"),
              0);
    result = TestSupport::RunGame("analytics" + dataDir);
    EXPECT_EQ(result.m_Status, 0);
    EXPECT_EQ(result.m_Output, "") << "the terms were accepted without consent";

    // The consent switch of the profile, then the first show of the missions.
    ASSERT_EQ(play("consent.txt", "wait 3\ntap ProfilButton\nwait 1\ntap 870 1464\nwait 0.5\n"
                                  "tap ClosePopupButton\nwait 0.6\ntap MissionButton\nwait 1\nquit\n"),
              0);
    result = TestSupport::RunGame("analytics" + dataDir);
    EXPECT_EQ(result.m_Status, 0);
    EXPECT_NE(result.m_Output.find("\"name\":\"hasSeenMission\""), std::string::npos) << result.m_Output;

    ASSERT_EQ(
        play("ask.txt", "wait 3\ntap ProfilButton\nwait 1\ntap DeleteAnalyticsButton\nwait 0.5\nquit\n"), 0);
    result = TestSupport::RunGame("analytics" + dataDir);
    EXPECT_NE(result.m_Output, "") << "one press only asks: deleting cannot be undone";
    ASSERT_EQ(play("delete.txt", "wait 3\ntap ProfilButton\nwait 1\ntap DeleteAnalyticsButton\nwait 0.5\n"
                                 "tap DeleteAnalyticsButton\nwait 0.5\nquit\n"),
              0);
    result = TestSupport::RunGame("analytics" + dataDir);
    EXPECT_EQ(result.m_Output, "") << "the second press empties the table";
}

// The one-time events of the hangar (a repair, an improvement, every part improved, flagged by those
// screens), of the navigation window (a day skipped) and of the voyage (the first satellite view) reach the
// table with the player's consent, and nothing does without it.
TEST(AnalyticsCommandTest, TheHangarSkipAndSatelliteEventsAreKeptOnlyWithConsent)
{
    // Prepares a fresh save, plays the same voyage with or without consent, and returns the sorted
    // names of the events kept. It checks with EXPECT because a failed ASSERT returns no value,
    // which a lambda returning a vector does not allow.
    const auto names = [](bool consent)
    {
        TestSupport::TempFolder folder;
        const std::string dataDir = " --data-dir " + TestSupport::Quoted(folder.Path());
        EXPECT_EQ(TestSupport::RunGame("grant boat 0" + dataDir).m_Status, 0);
        EXPECT_EQ(TestSupport::RunGame("grant tokens 5" + dataDir).m_Status, 0);
        TestSupport::MarkTutorialPlayed(folder.Path());
        {
            // The store is closed at the end of this block, before the game opens the same file.
            auto opened = Engine::SqlitePreferenceStore::Open(folder / "prefs.sqlite3");
            // The terms accepted (their popup would save its own consent switch).
            std::ifstream library(std::filesystem::path(TIDEWAKE_SOURCE_DIR) /
                                  "assets/data/library/Library.json");
            // Taken from the shipped library, so the saved version keeps matching when the terms
            // change.
            opened.m_Store->Set("PlayerGTUVersion",
                                nlohmann::json::parse(library)["m_GTUANDPPVersion"].get<int>());
            opened.m_Store->Set("PlayerAnalytics", consent ? 1 : 0);
            // Raised directly, so no repair or improvement has to be played before the hangar
            // sends them.
            for (const char* flag : {"HasRepairedElement", "HasImprovedElement", "AllElementImproved"})
            {
                opened.m_Store->Set(flag, 1);
            }
        }
        const auto script = folder / "play.txt";
        // Each part brings out its own events: the hangar the three flags, SkipButton the skipped
        // day, ChangeCameraButton the satellite view. The drag's height of 1440 lies beyond the
        // 960 of the window, so positions are not in window pixels.
        std::ofstream(script)
            << "wait 3\nexpect-screen Hangar\ntap PlayButton\nwait 1\n"
               "tap DestinationElementButton 1\nwait 1\n"
               "drag 118 1440 400 1440 0.4\nwait 0.3\ntap SkipButton\nwait 0.5\n"
               "tap OverviewButton\nwait 1\ntap StartButton\nwait 2.5\nexpect-screen Level\n"
               "tap ChangeCameraButton\nwait 1\nquit\n";
        const auto run = TestSupport::RunGame("--headless --size 540x960 --fixed-dt 0.05 --script " +
                                              TestSupport::Quoted(script) + dataDir);
        EXPECT_EQ(run.m_Status, 0) << run.m_Output;
        std::vector<std::string> seen;
        // Error output is left out here, since each line has to parse as JSON.
        std::istringstream lines(TestSupport::RunGame("analytics" + dataDir, false).m_Output);
        for (std::string line; std::getline(lines, line);)
        {
            seen.push_back(nlohmann::json::parse(line)["name"]);
        }
        // Sorting makes the order of sending irrelevant, but duplicates stay, so an event sent
        // twice would still fail the comparison.
        std::sort(seen.begin(), seen.end());
        return seen;
    };
    EXPECT_EQ(names(true),
              (std::vector<std::string>{"hasAllElementImproved", "hasImprovedElement", "hasRepairedElement",
                                        "hasSeenSatellite", "hasUsedSkip"}));
    // The script and the raised flags are the same as above, so consent alone accounts for the
    // empty list.
    EXPECT_EQ(names(false), std::vector<std::string>{});
}

} // namespace
