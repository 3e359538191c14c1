/*
 * Plays the mission screen in a running game and checks the offered set, its six-hour countdown,
 * paid renewals, the route line on the cards and the rewards of a won voyage. Each test starts in
 * the hangar, opens the screen, then changes the clock, the save or the purse and looks at the
 * result. The offered missions and the remaining time live in the save, which lets them survive
 * closing the screen; the cards and the running countdown belong to the canvas. The launched
 * mission is a static index, -1 when there is none, so tests that launch one put it back.
 */
#include "Support/CommitLog.h"
#include "Support/GameHarness.h"
#include "Support/TouchTargets.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/Data/Currencies.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SaveMissionManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/LevelMission.h"
#include "game/Gameplay/VoyageSettlement.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Missions/LaunchMissionButton.h"
#include "game/Interfaces/Missions/MissionCanvas.h"
#include "game/Interfaces/Missions/MissionElement.h"
#include "game/Interfaces/Missions/MissionElementController.h"
#include "game/Interfaces/Missions/MissionUpdateController.h"
#include "game/Interfaces/Missions/RouteLine.h"
#include "game/Interfaces/Missions/UpdateMissionButton.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace
{

using namespace Brelto::Tidewake;
using Data::CanvasType;
using Engine::DateTime;

class MissionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Game.Activate();
        // Saved before the frames run, so that the terms popup does not hold up the start-up.
        Data::SaveManager::Instance()->_SavePlayerManager()->SetGTUVersion(100);
        m_Game.Frames(200);
        ASSERT_EQ(Interfaces().CurrentCanvasType(), CanvasType::Hangar);
    }
    // The method bears the name of a namespace. Lookup before :: passes over functions, so
    // Interfaces::InterfaceManager still names the type.
    Interfaces::InterfaceManager& Interfaces() { return *Interfaces::InterfaceManager::Instance(); }
    Data::SaveMissionManager& Missions() { return *Data::SaveManager::Instance()->_SaveMissionManager(); }
    Interfaces::MissionCanvas& Canvas()
    {
        return *static_cast<Interfaces::MissionCanvas*>(Interfaces().GetCanvas(CanvasType::Mission));
    }
    Interfaces::MissionUpdateController& Update() { return *Canvas().m_MissionUpdateController.Get(); }
    void Open()
    {
        Interfaces().ChangeCanvas(CanvasType::Mission);
        // The canvases swap at the middle of the transition, not in the call, so frames must pass
        // before the screen is active. Close() waits for the same reason.
        m_Game.Frames(40);
        ASSERT_TRUE(Canvas().IsActive());
    }
    void Close()
    {
        Interfaces().ChangeCanvas(CanvasType::Hangar);
        m_Game.Frames(40);
        ASSERT_FALSE(Canvas().IsActive());
    }
    // The harness's clock starts at 14/03/2026 10:00:00.
    static void At(double secondsAfterStart)
    {
        // Counts from the start and not from the last call: At(1000) followed by At(2000) lets
        // 1000 s pass. A negative value sets the clock back before the start.
        Engine::Calendar::SetNow(DateTime::FromDate(2026, 3, 14, 10, 0, 0)->AddSeconds(secondsAfterStart));
    }
    // Marks every offered mission won, so that a renewal shows in the list.
    void ValidateAll()
    {
        for (int i = 0; i < static_cast<int>(Missions()._ElementMissions().size()); ++i)
        {
            Missions().SetMissionToValidated(i);
        }
    }
    // After ValidateAll, false means that the marked set has been replaced. An empty list gives
    // false as well, so a test of a renewal may also have to check that missions are there.
    bool AnyValidated()
    {
        for (const auto& mission : Missions()._ElementMissions())
        {
            if (mission.m_MissionValidated)
            {
                return true;
            }
        }
        return false;
    }
    TestSupport::GameHarness m_Game;
};

TEST_F(MissionTest, TheFirstShowDrawsASetAndTheCountdownShowsHoursMinutesSeconds)
{
    // The start-up draws no missions; the first opening of the screen does.
    EXPECT_TRUE(Missions()._ElementMissions().empty());
    Open();
    EXPECT_FALSE(Missions()._ElementMissions().empty());
    EXPECT_EQ(Canvas().m_MissionElementController.Get()->CurrentMissionElements().size(),
              Missions()._ElementMissions().size());
    // The tolerance covers the time that runs while the screen opens.
    EXPECT_NEAR(Update().CurrentTimeInSecond(), 21600.0f, 1.0f);
    EXPECT_EQ(Interfaces::MissionUpdateController::FormatTime(21600.0f), "6h 0min 0s");
    // One day and 3661 s: whole days are dropped, so 1 hour is shown and not 25.
    EXPECT_EQ(Interfaces::MissionUpdateController::FormatTime(86400.0f + 3661.0f), "1h 1min 1s");
    ASSERT_TRUE(Engine::Localization::Instance().SelectLocale("fr"));
    EXPECT_EQ(Interfaces::MissionUpdateController::FormatTime(3661.0f), "1\u00a0h 1\u00a0min 1\u00a0s")
        << "French sets its units apart, without a break";
    // The localization is a single shared instance, so English is put back for whatever runs next.
    Engine::Localization::Instance().SelectLocale("en");
}

TEST_F(MissionTest, ASetVariesItsBoatsAndRoutesAsFarAsThePlayerCanSailAndTheSameInstantDrawsItAgain)
{
    Open();
    auto& controller = *Canvas().m_MissionElementController.Get();
    using Draw = std::vector<std::pair<int, int>>;
    // Sets the clock to the given instant and draws into an emptied list, so the result holds this
    // draw alone. The pairs of boat and journey keep the order of the list, which makes two draws
    // comparable.
    const auto drawAt = [&](const DateTime& when)
    {
        Engine::Calendar::SetNow(when);
        Missions().ClearAllMissions();
        controller.CreateNewMissions();
        Draw set;
        for (const auto& mission : Missions()._ElementMissions())
        {
            set.emplace_back(mission.m_MissionBoatId, mission.m_MissionJourneyId);
        }
        return set;
    };
    // Counts the different boats or journeys of a draw: a set keeps each id once, so three
    // missions on one journey give 1.
    const auto count = [](const Draw& set, bool routes)
    {
        std::set<int> seen;
        for (const auto& [boat, journey] : set)
        {
            seen.insert(routes ? journey : boat);
        }
        return seen.size();
    };
    // The second instant is one countdown, six hours, after the first; the last is a second before
    // midnight.
    const DateTime dates[] = {
        *DateTime::FromDate(2026, 3, 14, 10, 0, 0), *DateTime::FromDate(2026, 3, 14, 16, 0, 0),
        *DateTime::FromDate(2026, 7, 1, 8, 30, 0), *DateTime::FromDate(2027, 1, 4, 23, 59, 59)};
    // A new player can sail one journey only: the three missions share it, on three boats.
    for (const DateTime& when : dates)
    {
        const Draw set = drawAt(when);
        ASSERT_EQ(set.size(), 3u) << when.ToGeneralString();
        EXPECT_EQ(count(set, false), 3u) << "three boats at " << when.ToGeneralString();
        EXPECT_EQ(count(set, true), 1u) << "the one journey open at " << when.ToGeneralString();
        // Drawing again at the same instant must give the same pairs in the same order, so the
        // draw may depend only on the clock and on what the player has unlocked.
        EXPECT_EQ(drawAt(when), set) << "drawn again at " << when.ToGeneralString();
    }
    // A seasoned sailor (level 21, 5,000 miles, 60 voyages) has many: three routes as well.
    auto* save = Data::SaveManager::Instance();
    for (int level = 1; level <= 20; ++level)
    {
        save->_SavePlayerManager()->AddPlayerLevel();
    }
    save->_SaveBoatManager()->AddBoat(0);
    save->_SaveBoatManager()->UpdateMilles(0, 5000.0f);
    for (int voyage = 0; voyage < 60; ++voyage)
    {
        save->_SaveJourneyManager()->AddJourneyCount();
    }
    // The same instants as before, so the greater variety of routes comes from the player's
    // progress and not from other dates.
    for (const DateTime& when : dates)
    {
        const Draw set = drawAt(when);
        ASSERT_EQ(set.size(), 3u) << when.ToGeneralString();
        EXPECT_EQ(count(set, false), 3u) << "three boats at " << when.ToGeneralString();
        EXPECT_EQ(count(set, true), 3u) << "three routes at " << when.ToGeneralString();
    }
}

TEST_F(MissionTest, EveryButtonIsAFingerWideAndTakesNoPressFromAnother)
{
    Open();
    // The first visit shows its message, which has to leave the card's start button free.
    TestSupport::ExpectFingerSized(m_Game.Scene(), "missions");
}

// The route reads on from its icon: each name as wide as it is, the arrow between them, nothing past the row
// or over the next piece, also when two long names have to share the line.
TEST_F(MissionTest, TheRouteLineReadsOnFromItsIconWithinItsRow)
{
    Open();
    const auto routes = Canvas().GetGameObject().GetComponentsInChildren<Interfaces::RouteLine>();
    ASSERT_FALSE(routes.empty());
    auto& route = *routes.front();
    auto& departure = *route.m_Departure.Get();
    auto& destination = *route.m_Destination.Get();
    // Left and right edge of a node, taking its position as the middle of its width: position 100
    // and width 40 give 80 and 120. This holds for a centred pivot.
    const auto span = [](const Engine::GameObject& node)
    {
        const auto& rect = *node.GetComponent<Engine::UI::RectTransform>();
        return std::pair{rect.m_AnchoredPosition.x - rect.m_SizeDelta.x * 0.5f,
                         rect.m_AnchoredPosition.x + rect.m_SizeDelta.x * 0.5f};
    };
    struct Case
    {
        std::string m_From, m_To;
    };
    // Two short names, two long ones that must share the line, and a long one before a short one.
    // The last case has to stay last, because the check after the loop reads what it left behind.
    for (const Case& c :
         {Case{"Toulon", "Marseille"}, Case{"Saint-Pétersbourg", "Las Palmas de Gran Canaria"},
          Case{"Las Palmas de Gran Canaria, Grand Canary Island", "Sète"}})
    {
        // The texts are changed directly on the shown card, and the following frame lets the line
        // place its pieces again.
        departure.m_Text = c.m_From;
        destination.m_Text = c.m_To;
        m_Game.Frames(1);
        const auto [fromLeft, fromRight] = span(departure.GetGameObject());
        const auto [arrowLeft, arrowRight] = span(*route.m_Arrow.Get());
        const auto [toLeft, toRight] = span(destination.GetGameObject());
        EXPECT_FLOAT_EQ(fromLeft, route.m_Start) << c.m_From;
        EXPECT_FLOAT_EQ(arrowLeft, fromRight + route.m_Gap) << c.m_From;
        EXPECT_FLOAT_EQ(toLeft, arrowRight + route.m_Gap) << c.m_From;
        EXPECT_LE(toRight, route.m_Start + route.m_Length + 0.01f) << c.m_To;
        for (const auto* text : {&departure, &destination})
        {
            // A box within the row is not enough: the text itself must fit its box, or a long name
            // would run over the arrow.
            EXPECT_LE(text->Layout().m_Width,
                      text->GetGameObject().GetComponent<Engine::UI::RectTransform>()->m_SizeDelta.x + 1.0f)
                << text->m_Text << " stays in its box";
            EXPECT_FALSE(text->Layout().m_Overflow) << text->m_Text;
        }
    }
    EXPECT_FLOAT_EQ(span(destination.GetGameObject()).second - span(destination.GetGameObject()).first,
                    destination.Layout().m_Width)
        << "a short name keeps its own width beside a long one";
}

TEST_F(MissionTest, TheCountdownRunsWhileTheScreenIsClosedAndAPauseThereLosesNoTime)
{
    Open();
    Close();
    // Leaving the screen has stored the remaining time, from which the absence is later taken off.
    const float saved = Missions()._UpdateTimerValue();
    At(1000.0);
    // Both the pause and the return happen with the screen closed. From about 21600 s saved, about
    // 19600 s must be left: 1000 s before the pause and 1000 s during it.
    m_Game.Scene().SendApplicationPause(true);
    At(2000.0);
    m_Game.Scene().SendApplicationPause(false);
    Open();
    // A pause away from the screen used to move the saved stop time alone, dropping the 1000 s before it.
    EXPECT_NEAR(Update().CurrentTimeInSecond(), saved - 2000.0f, 2.0f);
}

TEST_F(MissionTest, AClockSetBackNeitherRenewsTheSetNorStretchesTheCountdown)
{
    Open();
    ValidateAll();
    Close();
    const float saved = Missions()._UpdateTimerValue();
    // The clock now stands before the moment the screen was left, so the time away is negative. It
    // has to count as none: subtracting it as it is would add 50000 s to the countdown.
    At(-50000.0);
    Open();
    EXPECT_TRUE(AnyValidated()) << "the set was not renewed";
    EXPECT_NEAR(Update().CurrentTimeInSecond(), saved, 2.0f);
    EXPECT_LE(Update().CurrentTimeInSecond(), 21600.0f);
    EXPECT_GT(Update().CurrentTimeInSecond(), 0.0f);
}

TEST_F(MissionTest, LeavingLongerThanTheCountdownRenewsWithTheOverrunCarried)
{
    Open();
    ValidateAll();
    Close();
    const float saved = Missions()._UpdateTimerValue();
    // The old set ran out 100 s before the return. The new countdown starts at that moment, so
    // 21500 s are left and not the full 21600.
    At(saved + 100.0);
    Open();
    EXPECT_FALSE(AnyValidated()) << "a new set";
    EXPECT_FALSE(Missions()._ElementMissions().empty());
    EXPECT_NEAR(Update().CurrentTimeInSecond(), 21600.0f - 100.0f, 2.0f);
}

TEST_F(MissionTest, TheCountdownRenewsOnScreenWhenItRunsOut)
{
    Open();
    ValidateAll();
    Close();
    // Stores one remaining second together with the present as the time of leaving, so that
    // reopening goes on from 1 s. The new set must not come during the opening, but in the 60
    // frames after it.
    Missions().SetUpdateTimerValue(1.0f);
    Missions().SetStopPlayTime();
    Open();
    EXPECT_TRUE(AnyValidated());
    const auto commits = TestSupport::Commits([&] { m_Game.Frames(60); });
    EXPECT_FALSE(AnyValidated());
    // Counts the commits that hold the mission list. A second one would mean that the emptied list
    // had been written on its own, and a stop between the two would leave the player without
    // missions.
    EXPECT_EQ(std::count_if(commits.begin(), commits.end(),
                            [](const auto& keys) { return keys.contains("MissionElements"); }),
              1)
        << "the old set goes and the new one comes in one commit";
    // A wide bound: it only has to tell a fresh countdown from the one that ran out.
    EXPECT_GT(Update().CurrentTimeInSecond(), 21000.0f);
}

TEST_F(MissionTest, APaidRenewalTakesTheExactPriceAndReplacesEveryCard)
{
    Open();
    ValidateAll();
    // One diamond below the price tests the limit. The next one reaches it exactly, so the purse
    // is empty after the payment.
    Data::Currencies::AddHardCurrency(Update().m_UpdateHardPrice - 1);
    // The click event is static, so it can be raised without a press on the button.
    Interfaces::UpdateMissionButton::OnButtonClicked.Invoke();
    EXPECT_TRUE(AnyValidated()) << "too few diamonds: nothing happens";
    Data::Currencies::AddHardCurrency(1);
    const auto commits =
        TestSupport::Commits([] { Interfaces::UpdateMissionButton::OnButtonClicked.Invoke(); });
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), 0);
    EXPECT_FALSE(AnyValidated());
    // With two commits, a stop in between could keep the new missions without the payment, or the
    // payment without the missions.
    ASSERT_EQ(commits.size(), 1u) << "the new missions and their price reach the disk together";
    EXPECT_TRUE(commits[0].contains("PlayerHardCurrency"));
    // The price and at least one more key, since the missions go into the same commit.
    EXPECT_GE(commits[0].size(), 2u);
    // A paid renewal starts the full six hours again. No frames have run since, hence the narrow
    // tolerance.
    EXPECT_NEAR(Update().CurrentTimeInSecond(), 21600.0f, 0.1f);
}

TEST_F(MissionTest, AWonMissionCannotBeLaunchedAgain)
{
    Open();
    ASSERT_GE(Missions()._ElementMissions().size(), 1u);
    Missions().SetMissionToValidated(0);
    // The mission was marked in the save while its card was showing. Leaving and returning makes
    // the cards take up the saved state.
    Close();
    Open();
    const auto& cards = Canvas().m_MissionElementController.Get()->CurrentMissionElements();
    auto* button = cards.front().Get()->m_LaunchMissionButton.Get();
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_FALSE(button->IsHandlerRegistered());
    // The refusal does not rest on the disabled button alone: the launch itself turns down a won
    // mission and leaves the index at -1.
    EXPECT_FALSE(Interfaces::MissionCanvas::LaunchMission(0));
    EXPECT_EQ(Gameplay::LevelMission::m_MissionIndex, -1);
    // The other missions stay open. A launch records the index and changes the screen, and since
    // the current type is recorded at once, no frames are needed before reading it.
    if (Missions()._ElementMissions().size() > 1)
    {
        EXPECT_TRUE(cards[1].Get()->m_LaunchMissionButton.Get()->IsInteractable());
        EXPECT_TRUE(Interfaces::MissionCanvas::LaunchMission(1));
        EXPECT_EQ(Gameplay::LevelMission::m_MissionIndex, 1);
        EXPECT_EQ(Interfaces().CurrentCanvasType(), CanvasType::Destination);
    }
    // The index is static and outlives the fixture; left as it is, the next voyage settled in this
    // process would count as a mission.
    Gameplay::LevelMission::m_MissionIndex = -1;
}

TEST_F(MissionTest, AWonMissionVoyagePaysItsRewardsOnce)
{
    Open();
    ASSERT_GE(Missions()._ElementMissions().size(), 1u);
    const auto& library = *Game::LibraryManager::Instance();
    // The mission's id, not its place in the offered set, is the index into the library.
    const auto& reward =
        *library.m_MissionElements[static_cast<std::size_t>(Missions().GetMission(0).m_MissionId)];
    // Enough coins for the rescue to be paid in full, so that its price shows as an exact
    // difference.
    Data::Currencies::AddSoftCurrency(100000);
    const int coins = Data::Currencies::GetSoftCurrency();
    const int diamonds = Data::Currencies::GetHardCurrency();

    // A rescue pays no mission, and the mission stays to be won.
    ASSERT_TRUE(Interfaces::MissionCanvas::LaunchMission(0));
    const auto lost = Gameplay::VoyageSettlement::Settle(false, 10.0f, 0.0f, -1);
    EXPECT_FALSE(lost.m_IsMission);
    EXPECT_EQ(lost.m_MissionCoins, 0);
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), coins - lost.m_RescuePrice);
    EXPECT_FALSE(Missions().GetMission(0).m_MissionValidated);

    // Won (no miles sailed, so the voyage itself pays nothing), it pays its rewards once: launched from its
    // card, ended twice.
    const int beforeWin = Data::Currencies::GetSoftCurrency();
    // The lost voyage left the mission unvalidated, so it can be launched a second time.
    ASSERT_TRUE(Interfaces::MissionCanvas::LaunchMission(0));
    const auto won = Gameplay::VoyageSettlement::Settle(true, 0.0f, 0.0f, -1);
    EXPECT_TRUE(won.m_IsMission);
    EXPECT_EQ(won.m_MissionCoins, reward.m_RewardSoftCurrency);
    // The first settlement used up the launched mission, so the same ending settled again finds
    // none and pays nothing.
    const auto again = Gameplay::VoyageSettlement::Settle(true, 0.0f, 0.0f, -1);
    EXPECT_FALSE(again.m_IsMission);
    // Coins are compared with the balance after the rescue, diamonds with the one before it,
    // because the rescue costs coins only.
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(), beforeWin + reward.m_RewardSoftCurrency);
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), diamonds + reward.m_RewardHardCurrency);
    EXPECT_TRUE(Missions().GetMission(0).m_MissionValidated);
    EXPECT_FALSE(Interfaces::MissionCanvas::LaunchMission(0))
        << "and it cannot be sailed for its rewards again";
    Gameplay::LevelMission::m_MissionIndex = -1;
}

} // namespace
