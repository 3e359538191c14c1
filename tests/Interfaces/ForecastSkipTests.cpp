/*
 * Drives the navigation window's forecast skip with two tokens in hand, first for three days and
 * then for two, and checks which save keys each press commits. The tokens and the window must be
 * set up before a selector value is chosen, and that value before the button is pressed.
 */
#include "Support/CommitLog.h"
#include "Support/GameHarness.h"
#include "game/Data/Currencies.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Interfaces/Destinations/NavigationWindow.h"

#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake;

TEST(ForecastSkip, TheDaysSkippedAndTheirTokensAreSavedTogetherOrNotAtAll)
{
    TestSupport::GameHarness game;
    game.Activate();
    auto& player = *Data::SaveManager::Instance()->_SavePlayerManager();
    player.SetGTUVersion(100);
    game.Frames(200);
    Gameplay::LevelDestination::SetDepartureID(1);
    Gameplay::LevelDestination::SetDestinationID(2);
    auto* window = game.Scene().FindObjectOfType<Interfaces::NavigationWindow>();
    ASSERT_NE(window, nullptr);
    window->Initialization();
    player.SetWeatherTokenCurrency(2);
    const std::string today = player.PlayerDate();

    window->OnSelectorValueChanged(3.0f);
    EXPECT_FALSE(window->IsSkipOn());
    // The handler is called directly while the skip is off, so it must refuse by itself.
    EXPECT_TRUE(TestSupport::Commits([&] { window->SkipButton_OnButtonClicked(); }).empty())
        << "two tokens do not pay three days";

    window->OnSelectorValueChanged(2.0f);
    ASSERT_TRUE(window->IsSkipOn());
    const auto commits = TestSupport::Commits([&] { window->SkipButton_OnButtonClicked(); });
    // One inner set stands for one commit: two commits of one key each would not match.
    EXPECT_EQ(commits, (std::vector<std::set<std::string>>{{"PlayerDate", "PlayerWeatherCurrency"}}));
    EXPECT_EQ(Data::Currencies::GetWeatherTokenCurrency(), 0);
    EXPECT_NE(player.PlayerDate(), today);
    window->Stop();
}

} // namespace
