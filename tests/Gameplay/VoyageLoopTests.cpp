/*
 * Drives the whole game through voyages frame by frame, with no window, and checks what it reports
 * at the end: the order of events, the miles and fuel sent, and the days added to the player's
 * date. The fixture listens to the level's events and writes them to one ordered list, which the
 * tests compare as a whole. Each test departs first, since departing plays the opening camera move
 * and empties that list, then sets sails or engines by invoking the interface's own events.
 * Expected durations are worked out from the library's time ratio and compared with the number of
 * frames run.
 */
#include "Support/HeadlessApp.h"
#include "app/GameApp.h"
#include "engine/Calendar/DateTime.h"
#include "engine/Prefs/PreferenceStore.h"
#include "engine/Time/Time.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Elements/ElementManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/LevelElements.h"
#include "game/Gameplay/LevelFuel.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/LevelTime.h"
#include "game/Gameplay/NauticalController.h"
#include "game/Gameplay/NauticalManager.h"
#include "game/Interfaces/Voyage/EngineElement.h"
#include "game/Interfaces/Voyage/MainSailElement.h"
#include "game/Interfaces/Voyage/SOSYesButton.h"
#include "game/Tools/Distance.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace Brelto::Tidewake::Tests
{

namespace
{
using Gameplay::LevelGameplayData;

// Both the app's start and each later step get this delta, so a count of frames times FRAME is the
// time simulated, however fast the test itself runs.
constexpr float FRAME = 1.0f / 60.0f;

// The real game headless with a fixed frame delta, sailing the first journey of the shipped content.
class VoyageLoop : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_DataDir = TestSupport::TestDataDir("tidewake-voyage");
        std::string error;
        m_App = TestSupport::StartHeadlessApp(m_DataDir, FRAME, error);
        ASSERT_NE(m_App, nullptr) << error;
        Player().AddDay(0);
        m_StartDate = Player().PlayerDate();

        const auto& journey = *Game::LibraryManager::Instance()->m_JourneyScriptableObjects.front();
        // The level counts in miles while the journey stores kilometres, so the expected distance
        // is converted once here.
        m_JourneyMiles = Tools::Distance::KilometresToMiles(journey.m_JourneyDistance);
        Gameplay::LevelDestination::SetDepartureID(journey.FirstIndex());
        Gameplay::LevelDestination::SetDestinationID(journey.LastIndex());
        const int boatID = Game::LibraryManager::Instance()->m_BoatScriptableObjects.front()->m_Id;
        auto* boats = Data::SaveManager::Instance()->_SaveBoatManager();
        boats->AddBoat(boatID);
        boats->SetCurrentBoatID(boatID);
        boats->SetBoatID(boatID);
        Elements::ElementManager::Initialization(boatID);
        // Both engines in their overview slots, as the pre-departure overview sets them.
        Elements::ElementManager::UpdateOverviewElement(0, 0, &Data::SectionData::_EngineData);
        Elements::ElementManager::UpdateOverviewElement(1, 1, &Data::SectionData::_EngineData);

        Record(LevelGameplayData::OnDistanceValueChanged, "distance");
        Record(LevelGameplayData::OnSpeedValueChanged, "speed");
        m_Subscriptions.push_back(LevelGameplayData::OnFinished.Subscribe(
            [this](bool win)
            {
                m_Events.push_back(std::string("finished ") + (win ? "win" : "loss"));
                // Read inside the handler, so it is the count at the very moment of finishing,
                // whatever later frames do to the clock.
                m_DaysAtFinish = Gameplay::LevelTime::Instance()->FinishDayCount();
            }));
        m_Subscriptions.push_back(LevelGameplayData::OnSendValue.Subscribe(
            [this](bool win, float miles, float fuel)
            {
                m_Events.push_back(std::string("send ") + (win ? "win" : "loss"));
                // Kept as a list and not as a single value, so that a second payment would show in
                // its size.
                m_SentMiles.push_back(miles);
                m_SentFuel = fuel;
            }));
        m_Subscriptions.push_back(LevelGameplayData::OnLevelClosed.Subscribe(
            [this](bool win) { m_Events.push_back(std::string("closed ") + (win ? "win" : "loss")); }));
    }

    void TearDown() override
    {
        // The handlers write to this fixture and are dropped before the app goes. The data
        // directory is removed last, once the app and the preference store are gone.
        m_Subscriptions.clear();
        m_App.reset();
        Engine::Preferences::Install(nullptr);
        std::filesystem::remove_all(m_DataDir);
    }

    // Keeps the latest value under the name, but lists only an exact zero: values that change from
    // frame to frame would otherwise bury the order of the finishing events. The name is captured
    // by value because the string passed in ends with the call.
    void Record(Engine::Event<float>& event, const std::string& name)
    {
        m_Subscriptions.push_back(event.Subscribe(
            [this, name](float value)
            {
                m_LastValues[name] = value;
                if (value == 0.0f)
                {
                    m_Events.push_back(name + " 0");
                }
            }));
    }

    static Data::SavePlayerManager& Player() { return *Data::SaveManager::Instance()->_SavePlayerManager(); }
    static LevelGameplayData& Level()
    {
        return *Engine::Scene::Active()->FindObjectOfType<LevelGameplayData>();
    }

    // Runs the departure until the level unlocks, or for at most 2000 further frames, about 33
    // seconds. A voyage that finishes at once skips the extra frame. Only the event list is
    // cleared: miles, fuel and days sent during the departure remain for the test to read.
    void Depart()
    {
        Game::GameManager::Instance()->StateChanged(Data::StateType::Level);
        m_App->Frame(FRAME);
        // The departure's camera move plays before the voyage runs; its first frame announces section 0.
        for (int frame = 0; Level().IsLocked() && !Level().IsFinished() && frame < 2000; ++frame)
        {
            m_App->Frame(FRAME);
        }
        if (!Level().IsFinished())
        {
            m_App->Frame(FRAME);
        }
        m_Events.clear();
    }

    // Frames until the voyage finishes or `maxFrames` have run; returns the frames run.
    int SailUntilFinished(int maxFrames)
    {
        int frames = 0;
        while (!Level().IsFinished() && frames < maxFrames)
        {
            m_App->Frame(FRAME);
            ++frames;
        }
        return frames;
    }

    // Subtracts real dates, so a voyage across the end of a month counts correctly. Rounding keeps
    // a difference a hair under a whole day from being cut to the day before.
    int DaysMoved() const
    {
        const auto from = Engine::DateTime::ParseExact(m_StartDate, "dd/MM/yyyy");
        const auto to = Engine::DateTime::ParseExact(Player().PlayerDate(), "dd/MM/yyyy");
        return static_cast<int>(std::lround(to->DaysSince(*from)));
    }

    std::filesystem::path m_DataDir;
    std::unique_ptr<::Tidewake::App::GameApp> m_App;
    std::string m_StartDate;
    float m_JourneyMiles = 0.0f;
    std::vector<Engine::Subscription> m_Subscriptions;
    std::vector<std::string> m_Events;
    std::map<std::string, float> m_LastValues;
    std::vector<float> m_SentMiles;
    // Negative until something is sent, so that a voyage which used no fuel, and sends 0, can be
    // told from one that sent nothing.
    float m_SentFuel = -1.0f;
    int m_DaysAtFinish = -1;
};
} // namespace

TEST_F(VoyageLoop, AWonVoyageFinishesInOrderAndMovesTheDateByTheDaysSailedPlusOne)
{
    Depart();
    ASSERT_FALSE(Level().IsLocked());
    EXPECT_FLOAT_EQ(Level().MilesValue(), m_JourneyMiles);
    Interfaces::MainSailElement::OnSendValues.Invoke(true, 4.0f);
    const float ratio = Game::LibraryManager::Instance()->GetTimeDaySecondRatio();
    // Knots times the ratio are miles per 3600 real seconds. With a ratio of 3600, for example, 4
    // knots cover 4 miles a second and a journey of 40 miles takes 10 seconds.
    const float seconds = m_JourneyMiles / (4.0f * ratio / 3600.0f);

    const int frames = SailUntilFinished(1'000'000);
    EXPECT_NEAR(static_cast<float>(frames) * FRAME, seconds, 0.1f);
    // The arrival's camera move plays before the voyage closes.
    for (int frame = 0; m_Events.back() != "closed win" && frame < 2000; ++frame)
    {
        m_App->Frame(FRAME);
    }
    // The lists must match exactly, so an event that is repeated or out of place fails as surely
    // as a missing one.
    EXPECT_EQ(m_Events,
              (std::vector<std::string>{"distance 0", "speed 0", "finished win", "send win", "closed win"}));
    ASSERT_EQ(m_SentMiles.size(), 1u);
    // The last frame may carry the boat slightly past the end, so the miles sent may exceed the
    // journey by a small part of a mile but must not fall short.
    EXPECT_GE(m_SentMiles[0], m_JourneyMiles);
    EXPECT_LT(m_SentMiles[0], m_JourneyMiles + 0.05f);
    EXPECT_EQ(m_SentFuel, 0.0f);

    // 06:00 plus the hours sailed, counted in voyage days.
    const int dayLength = Game::LibraryManager::Instance()->m_TimeDaySecondInGame;
    // The start at 06:00 is turned into real seconds and added to the time sailed, and the cast
    // drops the unfinished day. With a ratio of 3600 and a day of 24 seconds, 30 seconds of
    // sailing give (6 + 30) / 24 = 1.5: one day, so the date moves by two.
    const int expectedDays =
        static_cast<int>((6.0f * 3600.0f / ratio + seconds) / static_cast<float>(dayLength));
    EXPECT_EQ(m_DaysAtFinish, expectedDays);
    EXPECT_EQ(DaysMoved(), expectedDays + 1);

    // A distress confirmation arriving after the finish pays and dates nothing again.
    Interfaces::SOSYesButton::OnButtonClicked.Invoke();
    Interfaces::SOSYesButton::OnButtonClicked.Invoke();
    m_App->Frame(FRAME);
    EXPECT_EQ(m_SentMiles.size(), 1u);
    EXPECT_EQ(DaysMoved(), expectedDays + 1);
}

TEST_F(VoyageLoop, EnginesBurnFuelUntilTheTankIsEmptyAndTheVoyageGoesOn)
{
    Depart();
    auto* engines = Gameplay::LevelElements::Instance()->_LevelEngineElements();
    // The cast is unchecked and relies on the slot holding an engine. An empty slot stays null
    // through it and is caught by the assertion below.
    const auto* first =
        static_cast<const Elements::EngineElementScriptableObject*>(engines->FirstEngine()._Element.get());
    const auto* second =
        static_cast<const Elements::EngineElementScriptableObject*>(engines->SecondEngine()._Element.get());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The arguments after the engine are its fuel per game hour and its knots: two engines burn 40
    // an hour and add up to 10 knots.
    Interfaces::EngineElement::OnSendValues.Invoke(first, 20.0f, 5.0f);
    Interfaces::EngineElement::OnSendValues.Invoke(second, 20.0f, 5.0f);
    m_App->Frame(FRAME);
    // Both engines without sails: 10 knots at 0.7.
    EXPECT_FLOAT_EQ(Level().SpeedValue(), 7.0f);

    auto* fuel = Gameplay::LevelFuel::Instance();
    const float ratio = Game::LibraryManager::Instance()->GetTimeDaySecondRatio();
    // Fuel per real second. With a ratio of 3600 it would be 40 a second, and a tank of 200 would
    // last 5 seconds.
    const float perSecond = 40.0f / 3600.0f * ratio;
    const float secondsToEmpty = fuel->FuelMaxValue() / perSecond;
    int frames = 0;
    while (fuel->IsFuel() && frames < 1'000'000)
    {
        m_App->Frame(FRAME);
        ++frames;
    }
    // The tolerance is three frames, which leaves room for the one run before the counting began.
    EXPECT_NEAR(static_cast<float>(frames) * FRAME, secondsToEmpty, 0.05f);
    EXPECT_EQ(fuel->FuelRatio(), 0.0f);
    // Exact equality holds only if the last burn is cut to what was left in the tank.
    EXPECT_EQ(fuel->FuelUsed(), fuel->FuelMaxValue());
    m_App->Frame(FRAME);
    EXPECT_EQ(Level().SpeedValue(), 0.0f);
    EXPECT_FALSE(Level().IsFinished());
    EXPECT_EQ(m_LastValues["speed"], 0.0f);

    // Out of fuel is no loss: the voyage ends only when the player calls for rescue, and only once.
    m_Events.clear();
    Interfaces::SOSYesButton::OnButtonClicked.Invoke();
    Interfaces::SOSYesButton::OnButtonClicked.Invoke();
    // No frame runs after the call: a rescue finishes, sends and closes within it, while a won
    // voyage closes only after its camera move.
    EXPECT_EQ(m_Events, (std::vector<std::string>{"finished loss", "send loss", "closed loss"}));
    EXPECT_EQ(m_SentFuel, fuel->FuelMaxValue());
    EXPECT_EQ(DaysMoved(), m_DaysAtFinish + 1);
}

TEST_F(VoyageLoop, APairWithoutAJourneyArrivesAtOnceWithoutDistance)
{
    // Replaces the destination chosen in the set-up, leaving a voyage from a harbour to itself.
    Gameplay::LevelDestination::SetDestinationID(Gameplay::LevelDestination::DepartureID());
    Depart();
    EXPECT_EQ(Level().InitialeMilesValue(), 0.0f);
    EXPECT_TRUE(Level().IsFinished());
    // With no distance to divide by, progress must still read as complete.
    EXPECT_EQ(Level().Progress(), 1.0f);
    ASSERT_EQ(m_SentMiles.size(), 1u);
    EXPECT_EQ(m_SentMiles[0], 0.0f);
    EXPECT_EQ(DaysMoved(), 1);
}

TEST_F(VoyageLoop, TheWindOfTheDayIsRefreshedWhenADayEnds)
{
    Depart();
    auto* wind = Gameplay::NauticalManager::Instance();
    // A copy, to compare with the powers in force a day later.
    const auto dayZero = wind->CurrentNauticalPowers();
    std::vector<int> sections;
    auto subscription = Gameplay::LevelTime::OnTimeSectionFinished.Subscribe([&sections](int index)
                                                                             { sections.push_back(index); });
    const int dayLength = Game::LibraryManager::Instance()->m_TimeDaySecondInGame;
    // One full day in frames: a day of 24 seconds would take 1440.
    for (int frame = 0; frame < static_cast<int>(static_cast<float>(dayLength) / FRAME); ++frame)
    {
        m_App->Frame(FRAME);
    }
    EXPECT_EQ(Gameplay::LevelTime::Instance()->FinishDayCount(), 1);
    // Section 0 of the first day was announced on the departure frame.
    EXPECT_EQ(sections, (std::vector<int>{1, 2, 3, 0}));
    Gameplay::LevelTime* time = Gameplay::LevelTime::Instance();
    // A day begun at 06:00 passes midnight once and ends at 06:00 again. Section 0 has just been
    // announced as finished, so section 1 is under way.
    EXPECT_EQ(time->CurrentSectionIndex(), 1);
    const auto* controller = Gameplay::NauticalController::Instance();
    for (int sub = 0; sub < 4; ++sub)
    {
        EXPECT_EQ(wind->CurrentNauticalPowers()[static_cast<std::size_t>(sub)],
                  controller->GetSubNautical(1, sub).m_Power);
    }
    EXPECT_NE(wind->CurrentNauticalPowers(), dayZero);
}

} // namespace Brelto::Tidewake::Tests
