/*
 * Checks that the sky, the light and the weather pictures match the hour on the voyage's clock.
 * The first test starts the clock at a given hour, steps the clock and then the environment
 * through the hours sailed, and compares hour, section, sky colour and light with a table of
 * cases. The second goes through the four sections without sailing and compares the panel's
 * pictures. Both use the section number as the index into the weather manager's arrays, so the
 * four constants must keep that order.
 */
#include "engine/Time/Time.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelEnvironment.h"
#include "game/Gameplay/LevelTime.h"
#include "game/Gameplay/WeatherManager.h"
#include "tests/Support/GameHarness.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake;

// The sections of the day as the weather panel labels its columns: night from 00:00, morning from 06:00,
// afternoon from 12:00, evening from 18:00.
constexpr int NIGHT = 0;
constexpr int MORNING = 1;
constexpr int AFTERNOON = 2;
constexpr int EVENING = 3;

// The voyage's clock runs from a departure hour; the sky, the light and the glow of dawn and dusk must show
// the hour the player reads, whatever the hour of departure.
TEST(VoyageDaySection, TheSkyAndTheLightFollowTheClockFromAnyDepartureHour)
{
    struct Case
    {
        float m_Departure;
        float m_HoursSailed;
        int m_Section;
    };
    // Every case ends at least half an hour away from a change of section, so the 0.05 hour
    // tolerance below cannot hide a clock that has slipped into the neighbouring one.
    const Case cases[] = {
        {6.0f, 1.5f, MORNING},  {6.0f, 6.5f, AFTERNOON},  {6.0f, 13.0f, EVENING}, {6.0f, 18.5f, NIGHT},
        {6.0f, 24.5f, MORNING}, {20.0f, 1.0f, EVENING},   {20.0f, 6.0f, NIGHT},   {20.0f, 13.0f, MORNING},
        {0.0f, 3.0f, NIGHT},    {13.0f, 0.5f, AFTERNOON}, {17.5f, 1.0f, EVENING},
    };
    for (const Case& c : cases)
    {
        // A voyage can run past midnight: 20 + 6 gives 26, which wraps to 02:00 in the night, and
        // 6 + 24.5 wraps to 06:30 of the next morning.
        const float clock = std::fmod(c.m_Departure + c.m_HoursSailed, 24.0f);
        SCOPED_TRACE(testing::Message() << "left at " << c.m_Departure << ", clock at " << clock);
        TestSupport::GameHarness game;
        game.Activate();
        game.Frames(2);
        auto* time = Gameplay::LevelTime::Instance();
        auto* environment = Gameplay::LevelEnvironment::Instance();
        auto* weathers = Gameplay::WeatherManager::Instance();
        ASSERT_NE(time, nullptr);
        ASSERT_NE(environment, nullptr);
        ASSERT_NE(weathers, nullptr);
        weathers->Initialization();
        time->SetStartTimeSecond(static_cast<int>(c.m_Departure * 3600.0f));
        time->Initialization();
        environment->Initialization();

        const float dayLength = static_cast<float>(Game::LibraryManager::Instance()->m_TimeDaySecondInGame);
        constexpr float FRAME = 0.25f;
        Engine::Time::SetFixedFrameDelta(FRAME);
        // A day lasts dayLength seconds of frames, so the hours sailed become a share of that. If
        // a day took 1200 seconds, 6 hours would be 0.25 * 1200 / 0.25 = 1200 frames.
        const int frames = static_cast<int>(std::round(c.m_HoursSailed / 24.0f * dayLength / FRAME));
        for (int frame = 0; frame < frames; ++frame)
        {
            // The fixed delta set above supplies the length of the frame, so the argument can be
            // zero.
            Engine::Time::BeginFrame(0.0f);
            time->ManualUpdate();
            environment->ManualUpdate();
        }

        EXPECT_NEAR(environment->Hour(), clock, 0.05f) << "the glow of dawn and dusk follows the clock";
        EXPECT_EQ(environment->Index(), c.m_Section);
        const auto& weather =
            weathers->CurrentWeatherScriptableObjects()[static_cast<std::size_t>(c.m_Section)];
        ASSERT_NE(weather, nullptr);
        const bool daylight = c.m_Section == MORNING || c.m_Section == AFTERNOON;
        const Gameplay::SkyboxParameter& sky =
            daylight ? weather->DaySkyboxColor() : weather->NightSkyboxColor();
        EXPECT_EQ(environment->CurrentSkyboxParameter().m_UpColor, sky.m_UpColor)
            << (daylight ? "the day's sky by day" : "the night's sky by night");
        if (daylight)
        {
            EXPECT_GT(environment->LightIntensity(), 0.0f) << "the sun shines by day";
        }
        else
        {
            // Evening counts as dark from its start, so the light must be exactly zero even in the
            // case that stops at 18:30.
            EXPECT_EQ(environment->LightIntensity(), 0.0f) << "no sun by night";
        }
    }
}

TEST(VoyageDaySection, TheWeatherPanelShowsNightPicturesForTheNightAndTheEvening)
{
    TestSupport::GameHarness game;
    game.Activate();
    game.Frames(2);
    auto* weathers = Gameplay::WeatherManager::Instance();
    ASSERT_NE(weathers, nullptr);
    weathers->Initialization();
    for (const int section : {NIGHT, MORNING, AFTERNOON, EVENING})
    {
        const auto k = static_cast<std::size_t>(section);
        const auto& weather = weathers->CurrentWeatherScriptableObjects()[k];
        ASSERT_NE(weather, nullptr);
        const bool daylight = section == MORNING || section == AFTERNOON;
        EXPECT_EQ(weathers->CurrentWeatherSprites()[k],
                  daylight ? weather->WeatherSprite() : weather->WeatherNightSprite())
            << section;
        EXPECT_EQ(weathers->CurrentWeatherBWSprites()[k],
                  daylight ? weather->WeatherBWSprite() : weather->WeatherNightBWSprite())
            << section;
    }
}

} // namespace
