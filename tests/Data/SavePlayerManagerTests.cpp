/*
 * Tests the player's saved profile, experience, currencies and play time through a running game.
 * Each test activates a harness, some with a store filled beforehand to stand for an earlier run,
 * then acts through the managers and checks the getters, the stored keys or both. Activation has
 * to come first, because it loads the store's values and fills in the defaults.
 */
#include "Support/GameHarness.h"
#include "game/Data/Currencies.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Game/TotalHoursController.h"

#include <gtest/gtest.h>
#include <limits>

namespace
{

using namespace Brelto::Tidewake;

// Looks the manager up on each call, since a test may build several harnesses in turn and a kept
// reference could outlive its game. The pointer is not checked, so call this only after a harness
// has been activated.
Data::SavePlayerManager& Player()
{
    return *Data::SaveManager::Instance()->_SavePlayerManager();
}

TEST(SavePlayerManager, FirstRunWritesEveryDefaultAndLaterRunsKeepStoredValues)
{
    {
        // The inner block ends this game before the second one below starts with its own store.
        TestSupport::GameHarness game;
        game.Activate();
        const auto entries = Engine::Preferences::Store().Entries();
        const std::map<std::string, Engine::PreferenceValue> expected{
            {"PlayerName", std::string()},
            {"PlayerID", -1},
            {"PlayerLocalesCode", std::string()},
            {"PlayerLevel", 1},
            {"PlayerExperience", 0},
            {"PlayerDate", std::string("14/03/2026")},
            {"PlayerCreateAccountDate", std::string("14/03/2026")},
            {"PlayerTotalHours", 0.0f},
            {"PlayerSoftCurrency", 0},
            {"PlayerHardCurrency", 0},
            {"PlayerWeatherCurrency", 10},
            {"PlayerMasterVolume", 0.5f},
            {"PlayerMusicVolume", 0.5f},
            {"PlayerVibration", 1},
            {"PlayerGTUVersion", -1},
            {"PlayerAnalytics", 0},
        };
        for (const auto& [key, value] : expected)
        {
            ASSERT_TRUE(entries.contains(key)) << key;
            EXPECT_EQ(entries.at(key), value) << key;
        }
        EXPECT_TRUE(Player().PlayerVibrationEnabled());
    }

    auto store = std::make_unique<Engine::MemoryPreferenceStore>();
    // Only two keys are stored, as if by an earlier run. Those must survive activation, while the
    // missing account date is filled in with the clock's day.
    store->SetInt("PlayerLevel", 12);
    store->SetString("PlayerDate", "30/12/2025");
    TestSupport::GameHarness game(std::move(store));
    game.Activate();
    EXPECT_EQ(Player().PlayerLevel(), 12);
    EXPECT_EQ(Player().PlayerCreateAccountDate(), "14/03/2026");
    // Three days from 30/12/2025 cross both a month and a year: 31/12, 01/01, 02/01/2026.
    Player().AddDay(3);
    EXPECT_EQ(Player().PlayerDate(), "02/01/2026");
    EXPECT_EQ(Engine::Preferences::Store().GetString("PlayerDate"), "02/01/2026");
    // The day goes back to the clock's date, not to the 30/12/2025 that was loaded.
    Player().ResetDay();
    EXPECT_EQ(Player().PlayerDate(), "14/03/2026");
}

TEST(SavePlayerManager, ExperienceRaisesTheLevelByOneAtMost)
{
    {
        TestSupport::GameHarness game;
        game.Activate();
        // Offset 10: level 1 needs 10, level 2 starts at 10 and needs 20 more.
        EXPECT_FALSE(Player().GainExperience(9, 10, 375));
        // The total is now 9 + 1 = 10, exactly what level 1 needs, so reaching the threshold is
        // enough to rise.
        EXPECT_TRUE(Player().GainExperience(1, 10, 375));
        EXPECT_EQ(Player().PlayerLevel(), 2);
        // The whole gain is kept even though only one level is given: 10 + 100000 = 100010.
        EXPECT_TRUE(Player().GainExperience(100000, 10, 375)) << "a huge gain still gives one level";
        EXPECT_EQ(Player().PlayerLevel(), 3);
        EXPECT_EQ(Player().PlayerExperience(), 100010);
    }

    auto store = std::make_unique<Engine::MemoryPreferenceStore>();
    // This is the same 375 that is passed below as the highest level, so the player starts at the
    // top.
    store->SetInt("PlayerLevel", 375);
    TestSupport::GameHarness top(std::move(store));
    top.Activate();
    EXPECT_FALSE(Player().GainExperience(50, 1, 375));
    EXPECT_EQ(Player().PlayerExperience(), 0) << "no experience at the highest level";
}

TEST(SavePlayerManager, TheShippedLevelCurveAsksSeventyFiveMoreExperienceAtEachLevel)
{
    // Level L is reached with 75 * L * (L - 1) / 2 experience: 75 more for each level than for the one
    // before, so a medium voyage (300 NM, about 300 experience) raises the first levels at once and a level
    // about every three voyages between levels 10 and 20.
    struct Case
    {
        int m_Experience;
        int m_Level;
    };
    // Most pairs sit on either side of a threshold. Level 10 starts at 75 * 10 * 9 / 2 = 3375, so
    // 3350, one gain of 25 short of it, is still level 9.
    for (const Case& step : {Case{0, 1}, Case{50, 1}, Case{75, 2}, Case{200, 2}, Case{225, 3}, Case{3350, 9},
                             Case{3375, 10}, Case{14225, 19}, Case{14250, 20}, Case{15750, 21}})
    {
        TestSupport::GameHarness game;
        game.Activate();
        const auto& library = *Game::LibraryManager::Instance();
        // Small gains, so that no gain spans two levels.
        for (int gained = 0; gained < step.m_Experience; gained += 25)
        {
            // The experience in each case is a multiple of 25, so the loop ends on exactly that
            // total.
            Player().GainExperience(25, library.m_ExperienceOffset, Game::LibraryManager::PLAYER_LEVEL_MAX);
        }
        EXPECT_EQ(Player().PlayerExperience(), step.m_Experience);
        EXPECT_EQ(Player().PlayerLevel(), step.m_Level) << step.m_Experience << " experience";
    }
}

TEST(Currencies, SpendingAndTheWeatherTokenCap)
{
    TestSupport::GameHarness game;
    game.Activate();
    int softEvents = 0;
    int hardEvents = 0;
    auto soft = Data::Currencies::OnSoftCurrencyUpdated.Subscribe([&] { ++softEvents; });
    auto hard = Data::Currencies::OnHardCurrencyUpdated.Subscribe([&] { ++hardEvents; });

    Data::Currencies::AddSoftCurrency(100);
    // 101 is more than the balance of 100, so nothing is taken. Spending exactly 100 is allowed
    // and leaves 0.
    EXPECT_FALSE(Data::Currencies::RemoveSoftCurrency(101));
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 100);
    EXPECT_TRUE(Data::Currencies::RemoveSoftCurrency(100));
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 0);
    Data::Currencies::AddSoftCurrency(30);
    // A loss larger than the balance stops at zero: 30 - 50 gives 0, not -20. Unlike a refused
    // purchase it still raises the event, the fourth after two additions and one purchase.
    Data::Currencies::GainSoftCurrency(-50);
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), 0);
    EXPECT_EQ(softEvents, 4) << "a refused purchase raises nothing";

    Data::Currencies::AddHardCurrency(std::numeric_limits<int>::max());
    // The balance is already at the largest int, so it stays there, yet the event is raised a
    // second time.
    Data::Currencies::AddHardCurrency(10);
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), std::numeric_limits<int>::max()) << "no wrap to negative";
    EXPECT_EQ(hardEvents, 2);
    EXPECT_EQ(Engine::Preferences::Store().GetInt("PlayerHardCurrency"), std::numeric_limits<int>::max());

    struct Step
    {
        int m_Add;
        bool m_Forced;
        int m_Expected;
    };
    // Brings the starting 10 tokens down to 8, so that the first step below runs into the cap.
    EXPECT_TRUE(Data::Currencies::RemoveWeatherTokenCurrency(2));
    // From 8, adding 5 stops at the cap of 10, and a forced 5 goes past it to 15. An unforced 2
    // then adds nothing but does not pull the balance back to 10, and -7 gives 8.
    for (const Step& step : {Step{5, false, 10}, Step{5, true, 15}, Step{2, false, 15}, Step{-7, false, 8}})
    {
        Data::Currencies::AddWeatherTokenCurrency(step.m_Add, step.m_Forced);
        EXPECT_EQ(Data::Currencies::GetWeatherTokenCurrency(), step.m_Expected)
            << step.m_Add << (step.m_Forced ? " forced" : "");
    }
    EXPECT_FALSE(Data::Currencies::RemoveWeatherTokenCurrency(9));
    EXPECT_EQ(Engine::Preferences::Store().GetInt("PlayerWeatherCurrency"), 8);
}

TEST(TotalHoursController, PlayTimeIsBookedOnceAcrossPauseAndQuit)
{
    auto store = std::make_unique<Engine::MemoryPreferenceStore>();
    // The stored value is in seconds despite its key: 7199 is one second short of two hours, and
    // whole hours are reported, so the controller gives 1.
    store->SetFloat("PlayerTotalHours", 7199.0f);
    TestSupport::GameHarness game(std::move(store));
    game.Activate();
    game.Frames(1);
    auto& hours = *Game::TotalHoursController::Instance();
    EXPECT_EQ(hours.GetTotalHours(), 1);
    game.Frames(66);
    EXPECT_EQ(hours.GetTotalHours(), 2) << "one more second of play crosses two hours";
    game.Scene().SendApplicationPause(true);
    const float afterPause = Player().PlayerTotalHours();
    EXPECT_FLOAT_EQ(afterPause, 7200.0f) << "whole seconds are booked, the fraction stays unsaved";
    // Neither these frames nor the quit may add time, as the pause has already booked what was
    // played.
    game.Frames(600);
    game.Scene().SendApplicationQuit();
    EXPECT_FLOAT_EQ(Player().PlayerTotalHours(), afterPause) << "quitting after a pause adds nothing again";
    game.Scene().SendApplicationPause(false);
    // Counting starts again after the pause: these 120 frames make the two seconds added below,
    // and the 600 paused frames are left out.
    game.Frames(120);
    game.Scene().SendApplicationQuit();
    EXPECT_FLOAT_EQ(Player().PlayerTotalHours(), afterPause + 2.0f) << "paused time is not play time";
}

} // namespace
