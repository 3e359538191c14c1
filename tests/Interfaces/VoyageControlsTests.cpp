/*
 * Checks a voyage from departure to its result, on the whole application run headless. The tests
 * without the fixture cover calculations: rewards, markers, dial angles, wear and the texts of the
 * trim readout. The fixture starts the application on its own data directory and grants a boat,
 * and Depart then brings the level screen up. From there a test presses buttons or moves sliders,
 * lets frames run, and reads the voyage, the screen or the saved game. Static state and files
 * outlive a single test, so TearDown puts them back.
 */
#include "Support/GameHarness.h"
#include "Support/HeadlessApp.h"
#include "app/GameApp.h"
#include "engine/Calendar/DateTime.h"
#include "engine/Core/GameObject.h"
#include "engine/Prefs/PreferenceStore.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Mesh.h"
#include "engine/Services/Localization.h"
#include "engine/Services/Notifications.h"
#include "engine/UI/Button.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "game/Boats/BoatGrant.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Cameras/LevelCameraData.h"
#include "game/Content/MissionElementScriptableObject.h"
#include "game/Data/Currencies.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SaveMissionManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Elements/ElementManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Game/NotificationsManager.h"
#include "game/Gameplay/Boat.h"
#include "game/Gameplay/LevelBoat.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/LevelMission.h"
#include "game/Gameplay/LevelWater.h"
#include "game/Gameplay/VoyageKeeper.h"
#include "game/Gameplay/VoyageSettlement.h"
#include "game/Interfaces/Buttons/ProfilButton.h"
#include "game/Interfaces/Destinations/DestinationPopup.h"
#include "game/Interfaces/Destinations/RequirementElement.h"
#include "game/Interfaces/Kit/BackNavigation.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Missions/MissionCanvas.h"
#include "game/Interfaces/Profile/ChangeUnitButton.h"
#include "game/Interfaces/Voyage/CloseMainActionButton.h"
#include "game/Interfaces/Voyage/Compass.h"
#include "game/Interfaces/Voyage/EngineElement.h"
#include "game/Interfaces/Voyage/EngineElementButton.h"
#include "game/Interfaces/Voyage/EnginesAction.h"
#include "game/Interfaces/Voyage/EnginesButton.h"
#include "game/Interfaces/Voyage/FrontSailAction.h"
#include "game/Interfaces/Voyage/FrontSailButton.h"
#include "game/Interfaces/Voyage/FrontSailElement.h"
#include "game/Interfaces/Voyage/FrontSailElementButton.h"
#include "game/Interfaces/Voyage/LevelCanvas.h"
#include "game/Interfaces/Voyage/LevelFooterController.h"
#include "game/Interfaces/Voyage/LevelHeaderController.h"
#include "game/Interfaces/Voyage/MainActionButton.h"
#include "game/Interfaces/Voyage/MainActionController.h"
#include "game/Interfaces/Voyage/MainSailAction.h"
#include "game/Interfaces/Voyage/MainSailButton.h"
#include "game/Interfaces/Voyage/MainSailElement.h"
#include "game/Interfaces/Voyage/Outcome/Condition.h"
#include "game/Interfaces/Voyage/Outcome/DistanceCondition.h"
#include "game/Interfaces/Voyage/Outcome/VoyageRewards.h"
#include "game/Interfaces/Voyage/Outcome/Win.h"
#include "game/Interfaces/Voyage/SailTrimReadout.h"
#include "game/Journeys/JourneyScriptableObject.h"
#include "game/Tools/Distance.h"
#include "game/Tools/DistanceUnit.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

namespace Brelto::Tidewake::Tests
{

namespace
{
using namespace Interfaces;
using Gameplay::LevelGameplayData;

// Each frame advances the game by a sixtieth of a second, so 60 frames in the tests below stand
// for one second of play.
constexpr float FRAME = 1.0f / 60.0f;
constexpr int BOAT_ID = 0;

// The real game headless with a new boat in the hangar, ready to leave Marseille for Toulon.
class VoyageControls : public ::testing::Test
{
protected:
    // The order matters. The application must run before the library and the saves can be reached,
    // the boat is granted before it is selected, and the elements are then initialized for that
    // boat's id. The departure is port 1 and the destination port 2, which the rescue test relies
    // on.
    void SetUp() override
    {
        m_DataDir = TestSupport::TestDataDir("tidewake-controls");
        std::string error;
        m_App = TestSupport::StartHeadlessApp(m_DataDir, FRAME, error);
        ASSERT_NE(m_App, nullptr) << error;
        ASSERT_TRUE(Boats::BoatGrant::Grant(*Game::LibraryManager::Instance()->GetBoat(BOAT_ID)));
        Boats().SetBoatID(BOAT_ID);
        Elements::ElementManager::Initialization(BOAT_ID);
        Gameplay::LevelDestination::SetDepartureID(1);
        Gameplay::LevelDestination::SetDestinationID(2);
    }

    // The mission index is static and would carry a launched mission into the next test. The
    // application is destroyed before its preference store is uninstalled, and the directory goes
    // last, when nothing is left to write to it.
    void TearDown() override
    {
        Gameplay::LevelMission::m_MissionIndex = -1;
        m_App.reset();
        Engine::Preferences::Install(nullptr);
        std::filesystem::remove_all(m_DataDir);
    }

    static Data::SaveBoatManager& Boats() { return *Data::SaveManager::Instance()->_SaveBoatManager(); }
    static InterfaceManager& Screens() { return *InterfaceManager::Instance(); }
    // Dereferences the cast directly, so the level screen must exist under this type. The other
    // accessors work the same way and hold only while the application is running.
    static LevelCanvas& Level()
    {
        return *dynamic_cast<LevelCanvas*>(Screens().GetCanvas(Data::CanvasType::Level));
    }
    static MainActionController& Panel() { return *Level().m_MainActionController.Get(); }
    static LevelGameplayData& Voyage()
    {
        return *Engine::Scene::Active()->FindObjectOfType<LevelGameplayData>();
    }
    // Looks the component up in the active scene at every call and expects to find one. A
    // reference kept from it ends with the application, so a test that restarts the game has to
    // look its objects up again.
    template <typename T> static T& Find() { return *Engine::Scene::Active()->FindObjectOfType<T>(); }

    void Frames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
        {
            m_App->Frame(FRAME);
        }
    }

    // Ninety frames, a second and a half, cover the change of screen. Both checks are needed: the
    // level canvas can be current while its in-game content is still off.
    void Depart()
    {
        Game::GameManager::Instance()->GoToLevel();
        Frames(90);
        ASSERT_EQ(Screens().CurrentCanvasType(), Data::CanvasType::Level);
        ASSERT_TRUE(Level().m_InGameContent.Get()->IsActiveSelf());
    }

    // Kept as a member so that a test can start a second application on the same saved game.
    std::filesystem::path m_DataDir;
    std::unique_ptr<::Tidewake::App::GameApp> m_App;
};

TEST(VoyageRewards, CoinsExperienceAndMilestonesFollowTheJourney)
{
    // Coins are the rate times the distance, rounded to a whole number. A tie goes to the even
    // neighbour, which the two halves below show by going in opposite directions.
    EXPECT_EQ(VoyageRewards::Coins(2.5f, 100.0f), 250);
    EXPECT_EQ(VoyageRewards::Coins(1.5f, 30.0f), 45);
    EXPECT_EQ(VoyageRewards::Coins(0.5f, 5.0f), 2); // 2.5 goes to the even 2
    EXPECT_EQ(VoyageRewards::Coins(0.5f, 7.0f), 4); // 3.5 goes to the even 4
    // The weather factor is passed by pointer and null leaves it out: 100 x 1.2 x 1.5 is 180, and
    // without the weather 120.
    const float weather = 1.5f;
    EXPECT_EQ(VoyageRewards::Experience(100.0f, 1.2f, &weather), 180);
    EXPECT_EQ(VoyageRewards::Experience(100.0f, 1.2f, nullptr), 120);
    struct Milestone
    {
        int m_Gain;
        float m_Ratio;
        int m_Paid;
    };
    // Tokens stand strictly inside the journey, so n of them split it into n + 1 parts. Three lie
    // at 0.25, 0.5 and 0.75: 0.24 pays none, 0.6 pays two, and the arrival pays no fourth.
    for (const Milestone& tokens : {Milestone{3, 0.24f, 0}, Milestone{3, 0.25f, 1}, Milestone{3, 0.6f, 2},
                                    Milestone{3, 1.0f, 3}, Milestone{0, 1.0f, 0}})
    {
        EXPECT_EQ(VoyageRewards::WeatherTokens(tokens.m_Gain, tokens.m_Ratio), tokens.m_Paid)
            << tokens.m_Gain << " at " << tokens.m_Ratio;
    }
    // Diamonds split the journey into as many parts as there are diamonds, so the last one is paid
    // only on arrival. A single diamond gives nothing at 0.99, and two give the first at 0.5.
    for (const Milestone& diamonds : {Milestone{1, 0.99f, 0}, Milestone{1, 1.0f, 1}, Milestone{2, 0.5f, 1},
                                      Milestone{2, 1.0f, 2}, Milestone{0, 1.0f, 0}})
    {
        EXPECT_EQ(VoyageRewards::Diamonds(diamonds.m_Gain, diamonds.m_Ratio), diamonds.m_Paid)
            << diamonds.m_Gain << " at " << diamonds.m_Ratio;
    }
    // Past the harbour the share is capped at the journey.
    EXPECT_FLOAT_EQ(VoyageRewards::JourneyRatio(120.0f, Tools::Distance::MilesToKilometres(100.0f)), 1.0f);
    // The first argument is in miles and the journey's length in kilometres, so the units have to
    // be brought together before dividing: 80 of 100 miles is 0.8.
    EXPECT_NEAR(VoyageRewards::JourneyRatio(80.0f, Tools::Distance::MilesToKilometres(100.0f)), 0.8f, 1e-5f);
}

TEST(VoyageRewards, ResultLinesSignWhatWasEarnedOrSpentAndLeaveNothingUnsigned)
{
    EXPECT_EQ(Condition::Signed(875, false), "+875");
    EXPECT_EQ(Condition::Signed(12, true), "-12");
    EXPECT_EQ(Condition::Signed(0, true), "0"); // no fuel burnt: not "-0"
    EXPECT_EQ(Condition::Signed(0, false), "0");
}

TEST(VoyageRewards, TheExperienceBarShowsTheLevelBeforeTheVoyageAndItsGainAfter)
{
    // With an offset of 100, level 3 begins at 300 experience and holds 300.
    struct Case
    {
        int m_Level;
        int m_Experience;
        int m_Gained;
        Condition::ExperienceBar m_Bar;
    };
    // The experience given already includes the gain. At 450 with 60 gained the bar runs from (390
    // - 300) / 300 = 0.3 to 0.5. At 330 the voyage began at 270, still in level 2, so the bar
    // starts from 0 and reports a level up. At the last level it is full on both sides.
    for (const Case& c :
         {Case{3, 450, 60, {0.3f, 0.5f, false}}, Case{3, 330, 60, {0.0f, 0.1f, true}},
          Case{3, 300, 0, {0.0f, 0.0f, false}}, Case{3, 450, 0, {0.5f, 0.5f, false}},
          Case{1, 40, 40, {0.0f, 0.4f, false}},
          // A saved experience under its level's start reads as the start, as the profile does.
          Case{3, 120, 60, {0.0f, 0.0f, false}},
          Case{Game::LibraryManager::PLAYER_LEVEL_MAX, 999999, 0, {1.0f, 1.0f, false}}})
    {
        const auto bar = Condition::ComputeExperienceBar(c.m_Level, c.m_Experience, c.m_Gained, 100);
        EXPECT_NEAR(bar.m_Before, c.m_Bar.m_Before, 1e-6f) << c.m_Level << " " << c.m_Experience;
        EXPECT_NEAR(bar.m_After, c.m_Bar.m_After, 1e-6f) << c.m_Level << " " << c.m_Experience;
        EXPECT_EQ(bar.m_LevelUp, c.m_Bar.m_LevelUp) << c.m_Level << " " << c.m_Experience;
    }
}

TEST(VoyageRewards, MilestoneMarkersStandAtTheirShareOfTheJourneyAndTickWhatWasPaid)
{
    using M = DistanceCondition::Marker;
    struct Case
    {
        int m_Tokens;
        int m_Diamonds;
        int m_PaidTokens;
        int m_PaidDiamonds;
        std::vector<M> m_Markers;
    };
    // A marker holds its share of the journey, whether it is a diamond, and whether it is ticked.
    // Tokens come first at i / (n + 1), then diamonds at i / n, and the ticks go to the first ones
    // of each kind. Two tokens thus stand at 1/3 and 2/3, with none ticked when none was paid.
    for (const Case& c :
         {Case{3,
               2,
               2,
               1,
               {{0.25f, false, true},
                {0.5f, false, true},
                {0.75f, false, false},
                {0.5f, true, true},
                {1.0f, true, false}}},
          Case{1, 1, 1, 1, {{0.5f, false, true}, {1.0f, true, true}}},
          Case{2, 0, 0, 0, {{1.0f / 3.0f, false, false}, {2.0f / 3.0f, false, false}}}, Case{0, 0, 0, 0, {}}})
    {
        EXPECT_EQ(DistanceCondition::Compute(c.m_Tokens, c.m_Diamonds, c.m_PaidTokens, c.m_PaidDiamonds),
                  c.m_Markers)
            << c.m_Tokens << " tokens, " << c.m_Diamonds << " diamonds";
    }
}

// AngleOf takes a touch relative to the dial's centre and reports whether it counts. Straight down
// is -90 and right is 0. A touch above the centre is refused and leaves the caller's angle at its
// former value.
TEST(SailDial, TouchesGiveAnglesAndLabelsBelowTheCentreOnly)
{
    int angle = 5;
    EXPECT_TRUE(MainSailElement::AngleOf({0.0f, -10.0f}, angle));
    EXPECT_EQ(angle, -90);
    EXPECT_TRUE(MainSailElement::AngleOf({10.0f, 0.0f}, angle));
    EXPECT_EQ(angle, 0);
    EXPECT_FALSE(MainSailElement::AngleOf({0.0f, 10.0f}, angle));
    EXPECT_EQ(angle, 0);
    // The label counts from the horizontal on either side and peaks at 180 straight down, so it is
    // 180 less the distance from -90. Both -45 and -135 are 45 away and read 135.
    for (const auto& [dial, shown] :
         std::vector<std::pair<int, int>>{{-90, 180}, {0, 90}, {-180, 90}, {-45, 135}, {-135, 135}})
    {
        EXPECT_EQ(MainSailElement::ShownAngle(dial), shown) << dial;
    }
}

TEST(SailWear, ASailWithoutResistanceMaximumWearsAtItsBaseRateInsteadOfDividingByZero)
{
    // With no maximum there is nothing to divide by, and the ratio falls back to 1. Otherwise it
    // is wind over maximum, as in 30 / 60.
    EXPECT_FLOAT_EQ(MainSailElement::WindWearRatio(30.0f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(MainSailElement::WindWearRatio(30.0f, 60.0f), 0.5f);
    // A wind below 0 wears nothing, and mends nothing either.
    EXPECT_FLOAT_EQ(MainSailElement::WindWearRatio(-4.0f, 60.0f), 0.0f);
}

TEST(SailWear, AWornPartGivesLessDownToHalfAndADestroyedOneNothing)
{
    // Above 0 the effect is half plus half the condition: 0.5 gives 0.75, and 0.02 still gives
    // 0.51. At 0 it drops straight to nothing, and conditions outside 0 to 1 are treated as the
    // nearest end.
    const std::pair<double, float> cases[] = {{1.0, 1.0f}, {0.5, 0.75f}, {0.02, 0.51f},
                                              {0.0, 0.0f}, {-0.1, 0.0f}, {1.2, 1.0f}};
    for (const auto& [condition, effect] : cases)
    {
        EXPECT_FLOAT_EQ(Element::ConditionEffect(condition), effect) << condition;
    }
}

TEST_F(VoyageControls, AWornMainSailPullsTheBoatSlower)
{
    Depart();
    Find<MainSailButton>().ButtonClicked();
    auto& sail = Find<MainSailElement>();
    sail.m_Slider.Get()->SetValue(6.0f);
    Frames(2);
    const float asNew = sail.SentKnots();
    ASSERT_GT(asNew, 0.0f);
    // At half condition the effect is 0.5 + 0.5 x 0.5 = 0.75, the factor expected below.
    // ChangeResistance is called by hand here, while the last part of the test changes the
    // condition alone and leaves it to the running frames to slow the boat.
    sail.SetMaintenanceValue(0.5);
    sail.ChangeResistance();
    EXPECT_NEAR(sail.SentKnots(), 0.75f * asNew, 0.01f * asNew);
    // The loss reaches the boat's speed while it sails, without any control being touched.
    sail.SetMaintenanceValue(1.0);
    sail.ChangeResistance();
    Frames(2);
    // Read at full condition after two frames, so the comparison below is between two speeds of
    // the same sail at the same setting.
    const float fast = Voyage().SpeedValue();
    sail.SetMaintenanceValue(0.3);
    Frames(3);
    EXPECT_LT(Voyage().SpeedValue(), fast);
}

TEST_F(VoyageControls, LeavingTheGameAtSeaRemindsOfTheArrivalAndKeepsTheVoyage)
{
    auto notifications = std::make_unique<Engine::MemoryNotificationBackend>();
    // The service takes ownership of the backend, so a plain pointer is kept to look at it
    // afterwards. It is valid until the service is given another backend at the end of the test.
    auto* reminders = notifications.get();
    Engine::Notifications::Install(std::move(notifications));
    Depart();
    Find<MainSailButton>().ButtonClicked();
    auto& sail = Find<MainSailElement>();
    sail.m_Slider.Get()->SetValue(6.0f);
    Frames(2);
    ASSERT_GT(Voyage().SpeedValue(), 0.0f);
    // Taken before the pause, from the very state the reminder has to be computed from. No frame
    // runs in between, so the remaining time does not move on.
    const auto expected = Voyage().SecondsToArrival();
    ASSERT_TRUE(expected.has_value());

    Engine::Scene::Active()->SendApplicationPause(true);
    const Engine::ScheduledNotification* arrival = nullptr;
    for (const auto& reminder : reminders->Scheduled())
    {
        arrival = reminder.m_Id == Game::NotificationsManager::ARRIVAL_ID ? &reminder : arrival;
    }
    ASSERT_NE(arrival, nullptr);
    // The remaining seconds are rounded up: 12.3 seconds to go gives a reminder in 13, never one
    // that announces the arrival too early.
    EXPECT_EQ(arrival->m_FireTime.Ticks(),
              Engine::DateTime::Now().AddSeconds(static_cast<int>(std::ceil(*expected))).Ticks());
    EXPECT_FALSE(arrival->m_Text.empty());
    // The pause kept the voyage with its sail as set.
    const auto kept = Gameplay::VoyageKeeper::Load();
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->m_MainSailStep, 6);
    EXPECT_FLOAT_EQ(kept->m_MilesLeft, Voyage().MilesValue());
    // Coming back to the game withdraws the reminders, since the player now watches the voyage
    // itself.
    Engine::Scene::Active()->SendApplicationPause(false);
    EXPECT_TRUE(reminders->Scheduled().empty());
    Engine::Notifications::Install(nullptr);
}

TEST_F(VoyageControls, AKeptVoyageTakesUpItsFrontSailAndEnginesAsTheyWereLeft)
{
    Depart();
    // The front sail chosen, turned and half out, as a player's presses do.
    Find<FrontSailButton>().ButtonClicked();
    Frames(30);
    // Pointers and not references, because the restart below destroys these objects and the same
    // names are then aimed at the new ones.
    auto* front = &Find<FrontSailAction>();
    int slot = -1;
    // Takes the first slot that holds a sail and is not locked; the test on slot in the loop's
    // condition ends the search there. The index is kept because it still means something after
    // the restart, unlike the element.
    for (std::size_t i = 0; i < front->m_FrontSailElements.size() && slot < 0; ++i)
    {
        const auto* element = front->m_FrontSailElements[i].Get();
        if (element != nullptr && element->Sail() != nullptr && !element->IsLocked())
        {
            slot = static_cast<int>(i);
        }
    }
    ASSERT_GE(slot, 0) << "the new boat carries a front sail";
    front->m_FrontSailElements[static_cast<std::size_t>(slot)]
        .Get()
        ->m_FrontSailElementButton.Get()
        ->ButtonClicked();
    Frames(2);
    // Degrees are turned into radians by 57.29578, and the cosine and sine then give a touch at
    // -40 degrees, on the lower half of the dial.
    const float radians = -40.0f / 57.29578f;
    front->UpdateAngle({std::cos(radians), std::sin(radians)});
    front->m_Slider.Get()->SetValue(0.5f);
    Frames(2);
    // The second engine started.
    Find<EnginesButton>().ButtonClicked();
    Frames(30);
    auto* engines = &Find<EnginesAction>();
    ASSERT_NE(engines->m_SecondEngine.Get(), nullptr);
    engines->m_SecondEngine.Get()->m_EngineElementButton.Get()->ButtonClicked();
    Frames(2);
    // The settings are read back from the game and not assumed. The assertions after them make
    // sure they differ from the defaults: otherwise a restart that forgot everything could pass as
    // well.
    const int angle = front->CurrentAngle();
    const float ratio = front->CurrentFrontSailElement()->SliderRatio();
    ASSERT_NE(angle, FrontSailAction::START_ANGLE);
    ASSERT_GT(ratio, 0.0f);
    ASSERT_TRUE(engines->m_SecondEngine.Get()->IsActive());
    ASSERT_FALSE(engines->m_FirstEngine.Get()->IsActive());
    const float speed = Voyage().SpeedValue();
    ASSERT_GT(speed, 0.0f);

    // The game closes at sea and starts again on the same saved game, its terms accepted.
    Data::SaveManager::Instance()->_SavePlayerManager()->SetGTUVersion(
        Game::LibraryManager::Instance()->m_GTUANDPPVersion);
    // The quit message comes before the application is destroyed, giving the game its chance to
    // save. The new one opens the same directory, so what it shows can only come from that save.
    Engine::Scene::Active()->SendApplicationQuit();
    m_App.reset();
    std::string error;
    m_App = TestSupport::StartHeadlessApp(m_DataDir, FRAME, error);
    ASSERT_NE(m_App, nullptr) << error;
    // Waits up to 1200 frames, twenty seconds of play, for the voyage to resume, unlock and move.
    // The screen is tested first on purpose: the later conditions look up the voyage, which is
    // dereferenced without a check. If the time runs out, the assertion on the screen or the
    // checks after it fail.
    for (int frame = 0; frame < 1200 && !(Screens().CurrentCanvasType() == Data::CanvasType::Level &&
                                          !Voyage().IsLocked() && Voyage().SpeedValue() > 0.0f);
         ++frame)
    {
        Frames(1);
    }
    Frames(5);
    ASSERT_EQ(Screens().CurrentCanvasType(), Data::CanvasType::Level);
    // The objects of the first run are gone, so both pointers are looked up again before anything
    // is read.
    front = &Find<FrontSailAction>();
    engines = &Find<EnginesAction>();
    EXPECT_EQ(front->CurrentSlot(), slot);
    EXPECT_EQ(front->CurrentAngle(), angle);
    ASSERT_NE(front->CurrentFrontSailElement(), nullptr);
    EXPECT_FLOAT_EQ(front->CurrentFrontSailElement()->SliderRatio(), ratio);
    EXPECT_TRUE(engines->m_SecondEngine.Get()->IsActive());
    EXPECT_FALSE(engines->m_FirstEngine.Get()->IsActive());
    // Five per cent is allowed, because the voyage has sailed on for some frames since the speed
    // was noted.
    EXPECT_NEAR(Voyage().SpeedValue(), speed, 0.05f * speed) << "the same sails and engine drive it";
}

TEST_F(VoyageControls, TheSettingsOpenAtSeaOverAVoyageThatSailsOnAndTheBackKeyReturnsToIt)
{
    Depart();
    Find<MainSailButton>().ButtonClicked();
    Find<MainSailElement>().m_Slider.Get()->SetValue(6.0f);
    Frames(30);
    Find<CloseMainActionButton>().ButtonClicked();
    // The fixture's first start left the terms open over everything; accepted, they go.
    Data::SaveManager::Instance()->_SavePlayerManager()->SetGTUVersion(100);
    // Closing one popup may bring up another, so this goes on until none is current.
    while (Screens().CurrentPopupType() != Data::PopupType::Null)
    {
        Screens().CloseCurrentPopup();
    }
    Frames(30);

    ProfilButton& settings = *Level().m_SettingsButton.Get();
    ASSERT_TRUE(settings.GetGameObject().IsActiveInHierarchy());
    // Pressing the button itself also covers its link to the popup, which a direct call to open
    // the popup would leave out.
    settings.m_Button.Get()->Press();
    Frames(30);
    ASSERT_EQ(Screens().CurrentPopupType(), Data::PopupType::Profil);
    const float miles = Voyage().MilesValue();
    const auto speed = Voyage().SpeedValue();
    ASSERT_GT(speed, 0.0f);
    // Two seconds under the open popup. The miles left must fall, so the popup may not pause the
    // voyage.
    Frames(120);
    EXPECT_LT(Voyage().MilesValue(), miles) << "the voyage sails on under the settings";

    // The switch is a toggle, so the test first makes sure it starts from miles; the header can
    // then be expected to show kilometres.
    ASSERT_FALSE(Tools::DistanceUnit::UsesKilometres());
    Find<ChangeUnitButton>().m_Button.Get()->Press();
    EXPECT_TRUE(Tools::DistanceUnit::UsesKilometres());
    Frames(2);
    const std::string header = Level().m_LevelHeaderController.Get()->m_LocalizationDistance.Get()->m_Text;
    EXPECT_NE(header.find("km"), std::string::npos) << header;

    // Back has to close only the popup. The checks that follow make sure that the level screen,
    // its content and the sail's setting are still as the player left them.
    ASSERT_TRUE(BackNavigation::Press(*Engine::Scene::Active()));
    Frames(40);
    EXPECT_EQ(Screens().CurrentPopupType(), Data::PopupType::Null);
    EXPECT_EQ(Screens().CurrentCanvasType(), Data::CanvasType::Level);
    EXPECT_TRUE(Level().m_InGameContent.Get()->IsActiveSelf());
    EXPECT_EQ(Find<MainSailElement>().m_Slider.Get()->Value(), 6.0f) << "the sail stays as it was set";
}

TEST_F(VoyageControls, TheResultCardTicksThePaidMilestonesAndBarsTheExperienceGained)
{
    const auto* journey = Gameplay::LevelDestination::GetJourney();
    ASSERT_NE(journey, nullptr);
    const int tokens = journey->m_JourneyWeatherTokenGain;
    const int diamonds = journey->m_JourneyDiamondGain;
    ASSERT_GT(tokens, 0) << "a journey with token milestones";
    // What a settlement booked: the tokens paid, no diamond, 30 experience for a new player at level 1,
    // which holds 75.
    Data::SaveManager::Instance()->_SavePlayerManager()->AddPlayerExperience(30);
    // Filled in by hand and not settled from a sailed voyage, so the card is tested on its own.
    // The diamonds are left out, and the markers must then show them as unpaid.
    Gameplay::VoyageStatement statement;
    statement.m_Win = true;
    statement.m_JourneyRatio = 0.9f;
    statement.m_WeatherTokens = tokens;
    statement.m_Experience = 30;
    auto& win = Find<Win>();
    win.Show(statement);

    const auto& milestones = *win.m_DistanceCondition.Get();
    ASSERT_EQ(milestones.Markers().size(), static_cast<std::size_t>(tokens + diamonds));
    for (const auto& marker : milestones.Markers())
    {
        // Every token was paid and no diamond, so a marker is ticked exactly when it is not a
        // diamond.
        EXPECT_EQ(marker.m_Ticked, !marker.m_IsDiamond) << marker.m_At;
    }
    EXPECT_EQ(milestones.m_TokenRoot.Get()->GetTransform().GetChildren().size(),
              static_cast<std::size_t>(tokens));
    EXPECT_EQ(milestones.m_DiamondRoot.Get()->GetTransform().GetChildren().size(),
              static_cast<std::size_t>(diamonds));
    EXPECT_EQ(win.m_Experience.Get()->m_Text, "+30 XP");
    EXPECT_EQ(win.m_ExperienceLevel.Get()->m_Text, "Level 1");
    EXPECT_FLOAT_EQ(win.m_ExperienceBefore.Get()->GetTransform().m_LocalScale.x, 0.0f);
    // The gain bar is drawn by its horizontal scale: 30 of the 75 that level 1 holds is 0.4,
    // starting from an empty bar.
    EXPECT_FLOAT_EQ(win.m_ExperienceGain.Get()->GetTransform().m_LocalScale.x, 0.4f);

    // Shown again for another voyage, the markers are built anew rather than added.
    statement.m_WeatherTokens = 0;
    win.Show(statement);
    Frames(1);
    // The number of markers follows what the journey offers, not what was paid. With no token paid
    // the same count remains; markers added to the old ones would double it.
    EXPECT_EQ(milestones.m_TokenRoot.Get()->GetTransform().GetChildren().size(),
              static_cast<std::size_t>(tokens));
}

TEST_F(VoyageControls, AnEmptyFrontSailSlotNeitherWearsNorAnnouncesNonsense)
{
    Depart();
    Frames(5);
    const auto& front = Find<FrontSailAction>();
    int empty = 0;
    // Walks the slots and looks only at those without a sail. Such a slot has to be locked, wear
    // at a rate of exactly 0 and send no speed. The finite check stands apart so that a division
    // by zero shows up as such and not merely as a wrong rate.
    for (const auto& ref : front.m_FrontSailElements)
    {
        const FrontSailElement& slot = *ref.Get();
        if (slot.Sail() != nullptr)
        {
            continue;
        }
        ++empty;
        EXPECT_TRUE(slot.IsLocked());
        EXPECT_TRUE(std::isfinite(slot.WearDecrease()));
        EXPECT_EQ(slot.WearDecrease(), 0.0);
        EXPECT_EQ(slot.SentKnots(), 0.0f);
    }
    // Without an empty slot the loop would have checked nothing, so at least one is required.
    EXPECT_GT(empty, 0) << "the new boat has an empty front sail slot";
}

TEST_F(VoyageControls, TheMainSailSliderTakesOnlyItsStepsAndSetsTheSail)
{
    Depart();
    Find<MainSailButton>().ButtonClicked();
    auto& sail = Find<MainSailElement>();
    auto& slider = *sail.m_Slider.Get();
    // The slider rests on 0, 3 and 6 here. A value of 2 falls back to 0 although 3 is nearer, so
    // the sail stays furled until a step is really reached. Step 3 is then half the sail and step
    // 6 the whole of it.
    slider.SetValue(2.0f);
    EXPECT_EQ(slider.Value(), 0.0f);
    EXPECT_FALSE(sail.IsActive());
    slider.SetValue(3.0f);
    EXPECT_FLOAT_EQ(sail.SliderRatio(), 0.5f);
    EXPECT_TRUE(sail.IsActive());
    slider.SetValue(6.0f);
    EXPECT_FLOAT_EQ(sail.SliderRatio(), 1.0f);
    Frames(30);
    EXPECT_GT(Voyage().SpeedValue(), 0.0f);
    // Half a second under full sail is enough for the condition to drop below new, which shows
    // that the wear runs with the frames.
    EXPECT_LT(sail.MaintenanceValue(), 1.0);
}

TEST_F(VoyageControls, ASailPanelFramesItsSailAboveThePanelAndClosingGoesBackToTheChase)
{
    Depart();
    auto& camera = Find<Cameras::LevelCameraData>();
    // The chase view is noted before a panel opens, since the end of the test expects the camera
    // to come back to it.
    const float chaseAngle = camera._AngleX();
    const float chaseZoom = camera._Zoom();
    const Gameplay::Boat& boat = *Gameplay::LevelBoat::Instance()->_Boat();
    // Where the boat and the top of its mast stand on a portrait screen, as shares of its height from the
    // bottom: the panels cover it below about 0.52.
    const auto heights = [&]
    {
        // A portrait frame chosen by the test, so the result does not depend on a real window. The
        // lambda gives the hull's height in x and the sail's in y, both divided by the frame's
        // height.
        const glm::ivec2 frame(540, 960);
        const Engine::Camera& view = *camera._Camera();
        const glm::vec3 hull = boat.GetTransform().WorldPosition();
        const glm::vec3 sail = boat.m_MainSail->GetTransform().WorldPosition();
        return glm::vec2(view.WorldToScreenPoint(hull, frame).y, view.WorldToScreenPoint(sail, frame).y) /
               static_cast<float>(frame.y);
    };
    EXPECT_LT(heights().x, 0.5f) << "the chase view shows the boat low on the screen";
    struct Panel
    {
        MainActionButton* m_Button;
        Cameras::LevelCameraData::PanelView m_View;
    };
    // The front sail's panel is opened straight from the main sail's, without closing in between,
    // so the second round also covers going from one framing to the other.
    for (const Panel& panel : {Panel{&Find<MainSailButton>(), Cameras::LevelCameraData::MAIN_SAIL_VIEW},
                               Panel{&Find<FrontSailButton>(), Cameras::LevelCameraData::FRONT_SAIL_VIEW}})
    {
        panel.m_Button->ButtonClicked();
        Frames(60);
        ASSERT_TRUE(camera.FramedPanel().has_value());
        // By the side the sails are out to: the views as given are for sails out to starboard.
        const float side =
            camera.m_Surroundings->SailsSide() < 0 ? 360.0f - panel.m_View.m_AngleX : panel.m_View.m_AngleX;
        // The remainder brings the difference between -180 and 180 degrees, so angles on both
        // sides of a full turn compare as close: 359.5 against 0 is half a degree, not 359.5. With
        // the sails out to the other side the expected view is mirrored, for example 60 becoming
        // 300.
        EXPECT_NEAR(std::remainder(camera._AngleX() - side, 360.0f), 0.0f, 1.0f);
        EXPECT_NEAR(camera._Zoom(), panel.m_View.m_Zoom, 0.5f);
        const glm::vec2 at = heights();
        // Hull and sail must fit in the strip left free: above the panel, in the right order, and
        // below the bar at the top.
        EXPECT_GT(at.x, 0.55f) << "the hull above the panel";
        EXPECT_GT(at.y, at.x) << "and its sail over it";
        EXPECT_LT(at.y, 0.86f) << "under the distance bar";
    }
    // Another panel than a sail's, or none: back to where the camera was.
    Find<EnginesButton>().ButtonClicked();
    // The return gets a second and a half. Angle and zoom may still be a little off, while the
    // lift of the picture has to be exactly 0 again.
    Frames(90);
    EXPECT_FALSE(camera.FramedPanel().has_value());
    EXPECT_NEAR(camera._AngleX(), chaseAngle, 0.5f);
    EXPECT_NEAR(camera._Zoom(), chaseZoom, 0.3f);
    EXPECT_EQ(camera.ScreenLift(), 0.0f);
}

TEST(SailTrimReadoutText, TheChangeCarriesItsSignAndTheShareIsWholePerCent)
{
    // The game's string tables, for the unit in both languages.
    TestSupport::GameHarness game;
    game.Activate();
    struct Case
    {
        const char* m_Locale;
        float m_Knots;
        const char* m_Shown;
    };
    // English uses a point and a plain space, French a comma and a no-break space, and the minus
    // is the typographic sign, not a hyphen. A change that rounds to 0.0 loses its sign, as with
    // -0.04. The 2.35 must read 2,4 although the nearest float lies slightly below it.
    for (const Case& c :
         {Case{"en", 1.24f, "+1.2 kn"}, Case{"en", -0.76f, "\u22120.8 kn"}, Case{"en", 0.04f, "0.0 kn"},
          Case{"en", -0.04f, "0.0 kn"}, Case{"en", 0.0f, "0.0 kn"}, Case{"fr", 2.35f, "+2,4\u00a0nd"},
          Case{"fr", -12.0f, "\u221212,0\u00a0nd"}})
    {
        ASSERT_TRUE(Engine::Localization::Instance().SelectLocale(c.m_Locale));
        EXPECT_EQ(SailTrimReadout::ChangeText(c.m_Knots), c.m_Shown) << c.m_Locale << " " << c.m_Knots;
    }
    // The share is held between 0 and 1 before it is rounded: 0.846 gives 85, while 1.3 and -0.2
    // give 100 and 0.
    for (const auto& [share, percent] : {std::pair{0.0f, 0}, std::pair{0.846f, 85}, std::pair{0.996f, 100},
                                         std::pair{1.3f, 100}, std::pair{-0.2f, 0}})
    {
        EXPECT_EQ(SailTrimReadout::SharePercent(share), percent) << share;
    }
}

TEST_F(VoyageControls, AnOpenSailPanelShowsTheSpeedItsChangeAndHowWellTheSailDraws)
{
    Depart();
    auto& readout = *Panel().m_SailTrimReadout.Get();
    auto& card = *readout.m_Card.Get();
    const auto text = [](const Engine::Ref<Engine::UI::Text>& label)
    {
        return label.Get()->m_Text;
    };
    EXPECT_FALSE(card.IsActiveInHierarchy()) << "no panel open";

    Find<MainSailButton>().ButtonClicked();
    Frames(30);
    ASSERT_TRUE(card.IsActiveInHierarchy());
    EXPECT_EQ(readout.Tracked(), SailTrimReadout::Sail::Main);
    EXPECT_EQ(text(readout.m_Speed), "0.0 kn");
    EXPECT_EQ(text(readout.m_Change), "0.0 kn");
    // A furled sail shows a word in place of a percentage, and the gauge is empty.
    EXPECT_EQ(text(readout.m_Share), "Furled") << "a furled sail draws nothing";
    EXPECT_EQ(readout.m_ShareFill.Get()->GetTransform().m_LocalScale.x, 0.0f);

    // Turned through every angle of the dial: the gauge reads the sail's share of the best at this wind,
    // full at the best angle and short of it elsewhere.
    auto& sail = Find<MainSailElement>();
    sail.m_Slider.Get()->SetValue(6.0f);
    float best = 0.0f;
    float worst = 1.0f;
    int bestAngle = 0;
    // Covers the lower half of the dial, the part that accepts touches, in steps of five degrees.
    // The angle read back must match exactly, so a rounding error in the conversion cannot shift
    // the comparison unnoticed.
    for (int angle = -180; angle <= 0; angle += 5)
    {
        const float radians = static_cast<float>(angle) / 57.29578f;
        sail.UpdateAngle({std::cos(radians), std::sin(radians)});
        ASSERT_EQ(sail.CurrentAngle(), angle);
        if (sail.DrawShare() > best)
        {
            best = sail.DrawShare();
            bestAngle = angle;
        }
        worst = std::min(worst, sail.DrawShare());
    }
    // The two limits together prove that the angle matters: somewhere the sail counts as badly
    // trimmed, and somewhere on the grid it draws nearly its best.
    EXPECT_LT(worst, MainSailElement::WELL_TRIMMED_SHARE);
    EXPECT_GT(best, 0.98f);
    const float radians = static_cast<float>(bestAngle) / 57.29578f;
    // The sweep ended at 0 degrees, so the sail is turned back to the best angle found before the
    // speed is read.
    sail.UpdateAngle({std::cos(radians), std::sin(radians)});
    Frames(10);
    const float knots = Voyage().SpeedValue();
    ASSERT_GT(knots, 0.0f);
    EXPECT_EQ(text(readout.m_Speed), Tools::DistanceUnit::Speed(knots));
    // The panel was opened at a speed of 0, so the change equals the whole speed, with a plus
    // sign.
    EXPECT_EQ(text(readout.m_Change), "+" + Tools::DistanceUnit::Speed(knots)) << "counted from the opening";
    EXPECT_EQ(text(readout.m_Share), std::to_string(SailTrimReadout::SharePercent(sail.DrawShare())) + " %");
    EXPECT_FLOAT_EQ(readout.m_ShareFill.Get()->GetTransform().m_LocalScale.x, sail.DrawShare());
    EXPECT_EQ(text(readout.m_Speed), text(Level().m_LevelFooterController.Get()->m_LocalizationSpeed))
        << "the same speed as the footer the panel covers";

    // Another panel hides it; the front sails' list trims nothing; a chosen front sail shows it again,
    // its change counted from that moment.
    Find<EnginesButton>().ButtonClicked();
    Frames(5);
    EXPECT_FALSE(card.IsActiveInHierarchy());
    // Opening the front sails shows only their list. No sail is chosen yet, so there is nothing to
    // trim and the card stays hidden.
    Find<FrontSailButton>().ButtonClicked();
    Frames(5);
    EXPECT_FALSE(card.IsActiveInHierarchy());
    auto& front = Find<FrontSailAction>();
    auto& slot = *front.m_FrontSailElements[0].Get();
    slot.m_FrontSailElementButton.Get()->ButtonClicked();
    Frames(5);
    ASSERT_EQ(front.CurrentFrontSailElement(), &slot);
    ASSERT_TRUE(card.IsActiveInHierarchy());
    EXPECT_EQ(readout.Tracked(), SailTrimReadout::Sail::Front);
    // The count starts again at the moment the sail is chosen. The boat already makes its speed
    // under the main sail, so the opening speed is that speed and the change reads 0 again. The
    // front sail itself is still furled.
    EXPECT_FLOAT_EQ(readout.OpeningSpeed(), knots);
    EXPECT_EQ(text(readout.m_Change), "0.0 kn");
    EXPECT_EQ(text(readout.m_Share), "Furled");

    Panel().CloseMainActionButton_OnButtonClicked();
    Frames(30);
    EXPECT_FALSE(card.IsActiveInHierarchy());
}

TEST_F(VoyageControls, TheCompassIsNorthUpOverTheSatelliteMapAndTurnsBackWithTheChase)
{
    Depart();
    auto& compass = Find<Compass>();
    const float dial = compass.DialAngle();
    const float arrow = compass.ArrowAngle();
    Game::GameManager::Instance()->OpenSatelite();
    EXPECT_TRUE(compass.IsNorthUp());
    EXPECT_EQ(compass.DialAngle(), 0.0f);
    // The arrow turns together with the dial. With the dial brought to 0 it must lose the dial's
    // former angle: a dial at 30 and an arrow at 75 would leave the arrow at 45.
    EXPECT_NEAR(compass.ArrowAngle(), arrow - dial, 1e-4f) << "the wind turns with the dial";
    // No frame runs around the opening or the closing, so the compass has to follow within the
    // call itself.
    Game::GameManager::Instance()->CloseSatelite();
    EXPECT_FALSE(compass.IsNorthUp());
    EXPECT_NEAR(compass.DialAngle(), dial, 1e-4f);
    EXPECT_NEAR(compass.ArrowAngle(), arrow, 1e-4f);
}

TEST_F(VoyageControls, APressWhileThePanelSlidesNeverLeavesItUpAndEmpty)
{
    Depart();
    auto& main = Find<MainSailButton>();
    auto& engines = Find<EnginesButton>();
    main.ButtonClicked();
    Frames(40);
    ASSERT_TRUE(Panel().IsOpen());
    // Closing slides the panel down; a press on another button while it slides opens that panel.
    main.ButtonClicked();
    // Three frames leave the panel in the middle of its slide, which the next line confirms.
    // Without that check, a faster animation would quietly turn this into an ordinary press on a
    // closed panel.
    Frames(3);
    ASSERT_TRUE(Panel().IsAnimated());
    engines.ButtonClicked();
    Frames(60);
    EXPECT_TRUE(Panel().IsOpen());
    // Panel, action and buttons have to agree after the interrupted slide: the engines' content is
    // shown, the main sail's is not, and only the button of the open panel has lost its main
    // state.
    ASSERT_EQ(Panel().CurrentMainAction(), &Find<EnginesAction>());
    EXPECT_TRUE(Find<EnginesAction>().IsShown());
    EXPECT_FALSE(Find<MainSailAction>().IsShown());
    EXPECT_TRUE(main.IsMainActive());
    EXPECT_FALSE(engines.IsMainActive());
    // The same button pressed again closes its panel.
    engines.ButtonClicked();
    Frames(60);
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_EQ(Panel().CurrentMainAction(), nullptr);
    EXPECT_FALSE(Find<EnginesAction>().IsShown());
}

TEST_F(VoyageControls, AWonMissionIsMarkedDoneWhenItIsPaidBeforeTheEndAnimation)
{
    const auto& journey = *Game::LibraryManager::Instance()->m_JourneyScriptableObjects.front();
    auto& missions = *Data::SaveManager::Instance()->_SaveMissionManager();
    missions.AddNewMission(0, BOAT_ID, *Boats().GetSectionData(BOAT_ID), journey.m_Id, false);
    // Launched from its card, as a player does.
    ASSERT_TRUE(MissionCanvas::LaunchMission(static_cast<int>(missions._ElementMissions().size()) - 1));
    // Recorded inside the handler, because the order is what matters here: checked after the
    // frames below, a mission marked too late would look the same as one marked in time.
    bool validatedWhenClosed = false;
    auto closed = LevelGameplayData::OnLevelClosed.Subscribe(
        [&](bool) { validatedWhenClosed = missions._ElementMissions()[0].m_MissionValidated; });
    Depart();
    Voyage().Finished(true);
    // Ten seconds of frames let the end of the voyage play out until the result is on screen.
    Frames(600);
    EXPECT_TRUE(validatedWhenClosed);
    // The mission's rewards are paid once, with the voyage's: the balances moved by exactly the card's total
    // and the mission's line.
    const auto& win = Find<Win>();
    const auto& mission = *Game::LibraryManager::Instance()->m_MissionElements.front();
    // The mission added above has id 0 while the rewards are read from the first element of the
    // library. This makes sure that both are the same mission.
    ASSERT_EQ(mission.m_Id, 0);
    EXPECT_EQ(win.MissionSoftCurrencyValue(), mission.m_RewardSoftCurrency);
    // The voyage's own total may be negative once fuel is deducted, and it then takes nothing from
    // the balance. A total of -5 with a reward of 100 would leave 100, not 95.
    EXPECT_EQ(Data::Currencies::GetSoftCurrency(),
              std::max(win.TotalCoinsValue(), 0) + mission.m_RewardSoftCurrency);
    EXPECT_EQ(Data::Currencies::GetHardCurrency(), win.DiamondsValue() + mission.m_RewardHardCurrency);
    // A mission's boat books nothing on the player's boat.
    EXPECT_EQ(Boats().GetMilles(BOAT_ID), 0.0f);

    // The card shows the mission's line with one item per reward kind earned, and none for a kind at 0.
    ASSERT_TRUE(win.m_MissionObject.Get()->IsActiveSelf());
    // Puts the object, its text, the expected amount and the suffix of each reward side by side,
    // so that the loop applies one rule to the three: shown with its amount, or hidden at 0.
    const struct
    {
        const Engine::Ref<Engine::GameObject>& m_Object;
        const Engine::Ref<Engine::UI::Text>& m_Text;
        int m_Value;
        const char* m_Suffix;
    } items[] = {{win.m_MissionSoftCurrencyObject, win.m_MissionSoftCurrency, mission.m_RewardSoftCurrency,
                  Win::SOFT_CURRENCY_SUFFIX},
                 {win.m_MissionHardCurrencyObject, win.m_MissionHardCurrency, mission.m_RewardHardCurrency,
                  Win::HARD_CURRENCY_SUFFIX},
                 {win.m_MissionWeatherCurrencyObject, win.m_MissionWeatherCurrency,
                  mission.m_RewardWeatherCurrency, Win::WEATHER_CURRENCY_SUFFIX}};
    int shown = 0;
    for (const auto& item : items)
    {
        EXPECT_EQ(item.m_Object.Get()->IsActiveSelf(), item.m_Value > 0) << item.m_Suffix;
        if (item.m_Value > 0)
        {
            ++shown;
            EXPECT_EQ(item.m_Text.Get()->m_Text,
                      std::string("+").append(std::to_string(item.m_Value)).append(item.m_Suffix));
        }
    }
    // At least one item must be shown and at least one hidden, otherwise only half of the rule
    // above would have been tested.
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 3) << "the first mission should leave one kind at 0, to show a hidden item";
}

TEST_F(VoyageControls, AMileOnADearerBoatPaysItsPayRatioAndARescuePaysNoMileAtAll)
{
    const auto& library = *Game::LibraryManager::Instance();
    const auto* dearer = library.GetBoat(3);
    ASSERT_NE(dearer, nullptr);
    // With a ratio of 1 or less a result that ignored the ratio might go unnoticed, so the second
    // boat is required to pay more.
    ASSERT_GT(dearer->PayRatio(), 1.0f);
    ASSERT_TRUE(Boats::BoatGrant::Grant(*dearer));
    for (const auto& [boat, ratio] :
         {std::pair(BOAT_ID, library.GetBoat(BOAT_ID)->PayRatio()), std::pair(3, dearer->PayRatio())})
    {
        Boats().SetBoatID(boat);
        // A voyage won over 40 miles with 2 of fuel. The distance is paid at the library's rate
        // times the boat's ratio, while the fuel is priced without that ratio.
        const auto won = Gameplay::VoyageSettlement::Compute(true, 40.0f, 2.0f, nullptr);
        EXPECT_EQ(won.m_DistanceCoins,
                  VoyageRewards::Coins(library.m_TravelledDistanceCoinValue * ratio, 40.0f))
            << boat;
        EXPECT_EQ(won.m_TotalCoins,
                  won.m_DistanceCoins - VoyageRewards::Coins(library.m_FuelUsedCoinValue, 2.0f));
        // The same voyage ended by a rescue. Distance, experience and milestones pay nothing, but
        // fuel and rescue are still charged, so the total is the two costs with a minus sign.
        const auto lost = Gameplay::VoyageSettlement::Compute(false, 40.0f, 2.0f, nullptr);
        EXPECT_EQ(lost.m_DistanceCoins, 0);
        EXPECT_EQ(lost.m_Experience, 0);
        EXPECT_EQ(lost.m_Diamonds + lost.m_WeatherTokens, 0);
        EXPECT_EQ(lost.m_TotalCoins, -lost.m_FuelCoins - lost.m_RescuePrice);
    }
}

TEST_F(VoyageControls, AVoyageOutsideAMissionShowsNoMissionLine)
{
    Depart();
    Voyage().Finished(true);
    Frames(600);
    const auto& win = Find<Win>();
    EXPECT_FALSE(win.m_MissionObject.Get()->IsActiveSelf());
    // A hidden line is not enough: the value behind it must be 0 too, or coins could be counted
    // that the card does not show.
    EXPECT_EQ(win.MissionSoftCurrencyValue(), 0);
}

TEST_F(VoyageControls, TheAccessoryEveryJourneyAsksForIsShownWhenItLocksTheJourney)
{
    // A copy of the boat's data is edited and then stored as a whole; changing the copy alone
    // would leave the saved boat with its autopilot.
    auto section = *Boats().GetSectionData(BOAT_ID);
    auto& types = section._AccessoryData._ElementTypeIDs;
    types.erase(std::remove(types.begin(), types.end(), static_cast<int>(Data::AccessoryType::Autopilot)),
                types.end());
    Boats().SetSectionData(BOAT_ID, section);
    const auto& journey = *Game::LibraryManager::Instance()->m_JourneyScriptableObjects[1];
    ASSERT_EQ(journey.m_RequirementData.m_AccessoryType, Data::AccessoryType::Autopilot);
    // The journey is not locked in itself, only its requirements are unmet. With both checked
    // first, what the popup marks as off can only come from the missing accessory.
    ASSERT_FALSE(journey.m_RequirementData.GetLocked());
    ASSERT_TRUE(journey.m_RequirementData.GetRequirementLocked());
    auto& popup = *dynamic_cast<DestinationPopup*>(Screens().GetPopup(Data::PopupType::Destination));
    popup.Initialization(journey.m_RequirementData);
    const RequirementElement& accessory = *popup.m_RequirementAccessoryElement.Get();
    EXPECT_TRUE(accessory.GetGameObject().IsActiveSelf());
    EXPECT_TRUE(accessory.IsOff());
    // The level is sufficient, so its line must not be marked: the popup has to point at the one
    // thing that is missing.
    EXPECT_FALSE(popup.m_RequirementLevel.Get()->IsOff());
}

TEST_F(VoyageControls, TheHudSlidesInWhenSailingStartsAndOutOnArrival)
{
    // Finds a band by name among the direct children of the in-game content. It returns a
    // reference and so cannot report a miss by null; it throws, and the message names the part.
    auto part = [](const std::string& name) -> Engine::GameObject&
    {
        for (Engine::Transform* child : Level().m_InGameContent.Get()->GetTransform().GetChildren())
        {
            if (child->GetGameObject().GetName() == name)
            {
                return child->GetGameObject();
            }
        }
        throw std::runtime_error(name + " is not in the voyage screen");
    };
    bool started = false;
    auto start = LevelGameplayData::OnValueInitialized.Subscribe([&](float, float) { started = true; });
    Game::GameManager::Instance()->GoToLevel();
    // Steps one frame at a time and stops as soon as the start event has fired. Depart would run
    // 90 frames and miss the moment when the bands are still outside the screen.
    for (int frame = 0; frame < 600 && !started; ++frame)
    {
        Frames(1);
    }
    ASSERT_TRUE(started);
    // Right after the start the bands sit outside the screen, above and below it.
    EXPECT_TRUE(Level().m_InGameContent.Get()->IsActiveSelf());
    EXPECT_GT(part("Distance").GetTransform().m_LocalPosition.y, 200.0f);
    EXPECT_LT(part("Dock").GetTransform().m_LocalPosition.y, -200.0f);
    Frames(40);
    EXPECT_FLOAT_EQ(part("Distance").GetTransform().m_LocalPosition.y, 0.0f);
    EXPECT_FLOAT_EQ(part("Footer").GetTransform().m_LocalPosition.y, 0.0f);

    // On arrival the bands leave first and the content goes when they are out.
    Voyage().Finished(true);
    // Six frames catch the bands on their way out: already displaced, with the content still
    // active. Switching the content off at once would cut the movement short.
    Frames(6);
    EXPECT_TRUE(Level().m_InGameContent.Get()->IsActiveSelf());
    EXPECT_GT(part("Compass").GetTransform().m_LocalPosition.y, 0.0f);
    EXPECT_LT(part("Footer").GetTransform().m_LocalPosition.y, 0.0f);
    Frames(30);
    EXPECT_FALSE(Level().m_InGameContent.Get()->IsActiveSelf());
}

TEST_F(VoyageControls, ASeaSwitchedOffKeepsItsWavesStill)
{
    Depart();
    auto& water = Find<Gameplay::LevelWater>();
    water.GetGameObject().SetActive(false);
    water.Mesh()->RefreshForDraw();
    // A copy, not a reference, since the mesh is refreshed again below and a reference would
    // follow it. Each comparison comes after a refresh, so the vertices read are the ones that
    // would be drawn.
    const auto still = water.Mesh()->GetVertices();
    Frames(30);
    water.Mesh()->RefreshForDraw();
    EXPECT_EQ(water.Mesh()->GetVertices(), still);
    water.GetGameObject().SetActive(true);
    Frames(30);
    water.Mesh()->RefreshForDraw();
    // The waves must move again after the sea is switched on, which also shows that the earlier
    // equality was not due to a mesh that never changes.
    EXPECT_NE(water.Mesh()->GetVertices(), still);
}

TEST_F(VoyageControls, ARescueTakesTheHudAwayAtOnce)
{
    Depart();
    Frames(40);
    Voyage().Finished(false);
    // No frame runs after the end of the voyage, so the content has to go within the call, unlike
    // on arrival, where the bands slide out first.
    EXPECT_FALSE(Level().m_InGameContent.Get()->IsActiveSelf());
}

TEST_F(VoyageControls, ACallForRescueBooksTheMilesButNotTheArrival)
{
    Depart();
    Find<MainSailButton>().ButtonClicked();
    Find<MainSailElement>().m_Slider.Get()->SetValue(6.0f);
    Frames(600);
    // The distance sailed is what the voyage began with less what is left, read before the end so
    // that it can be compared with the miles booked.
    const float travelled = Voyage().InitialeMilesValue() - Voyage().MilesValue();
    ASSERT_GT(travelled, 0.0f);
    Voyage().Finished(false);
    Frames(120);
    EXPECT_EQ(Screens().CurrentCanvasType(), Data::CanvasType::Lose);
    // A small difference is allowed between the miles read here and those booked. The boat's
    // location stays 1, the port of departure, because a rescue does not bring it to port 2.
    EXPECT_NEAR(Boats().GetMilles(BOAT_ID), travelled, 0.2f);
    EXPECT_EQ(Boats().GetLocationBoat(), 1);
    // The conditions of the elements that worked are written back when the voyage screen hides.
    const auto sails = *Boats().GetMaintenanceElements(BOAT_ID, &Data::SectionData::_AcastillageData);
    // Full sail for ten seconds must have worn the main part, and the saved condition has to show
    // it. The frames after the rescue are needed for the voyage screen to hide and write it.
    EXPECT_LT(sails._Maintenances[0], 1.0f);
}

} // namespace

} // namespace Brelto::Tidewake::Tests
