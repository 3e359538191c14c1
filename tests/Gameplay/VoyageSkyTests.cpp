/*
 * Tests the sky over the voyage and the coast seen from it, from pure calculations up to the
 * running scene. The first tests feed dates, hours, coast rings and hand-made distance tables to
 * static functions. The fixture then starts the game, and its Show helper puts one weather at one
 * hour in place and runs an environment update, after which the tests read the sky object and the
 * render settings. The lightning test relies on order within a frame: the burst is emitted first,
 * and the scene and environment updates that follow turn it into a bolt, a flash and, later,
 * thunder.
 */
#include "engine/Calendar/DateTime.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Render/Material.h"
#include "engine/Render/ParticleEmitter.h"
#include "engine/Render/RenderSettings.h"
#include "game/Earth/CoastDetail.h"
#include "game/Effects/LevelEffects.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelEnvironment.h"
#include "game/Gameplay/VoyageCameraSurroundings.h"
#include "game/Gameplay/VoyageCoast.h"
#include "game/Gameplay/VoyageSceneBuilder.h"
#include "game/Gameplay/VoyageSky.h"
#include "tests/Support/GameHarness.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace Brelto::Tidewake::Tests
{

namespace
{
using Gameplay::LevelEnvironment;
using Gameplay::VoyageSky;

std::int64_t Ticks(int year, int month, int day, int hour, int minute)
{
    // The result is dereferenced at once, so the arguments must form a date that exists in the
    // calendar.
    return Engine::DateTime::FromDate(year, month, day, hour, minute)->Ticks();
}

TEST(VoyageSky, TheMoonKeepsItsPhasesByTheDateAndTheNightComesAfterDusk)
{
    // The phase is a fraction of the moon's round: 0 is new, 0.5 is full, and just under 1 is
    // almost new again.
    struct Moon
    {
        std::int64_t m_Ticks;
        float m_Phase;
        const char* m_Name;
    };
    // Published new and full moons, UTC.
    for (const Moon& moon : {Moon{Ticks(2026, 3, 19, 1, 23), 0.0f, "new moon of 19 March 2026"},
                             Moon{Ticks(2026, 3, 3, 11, 38), 0.5f, "full moon of 3 March 2026"},
                             Moon{Ticks(2024, 12, 30, 22, 27), 0.0f, "new moon of 30 December 2024"},
                             Moon{Ticks(2031, 5, 7, 3, 39), 0.5f, "full moon of 7 May 2031"},
                             Moon{Ticks(1999, 12, 22, 17, 31), 0.5f, "full moon of 22 December 1999"}})
    {
        // Phases lie on a circle, so the check takes the shorter way round: 0.98 against a new
        // moon at 0 differs by 0.02, not 0.98. The limit of 0.035 of a round of about 29.5 days is
        // roughly one day.
        const float phase = VoyageSky::MoonPhase(moon.m_Ticks);
        EXPECT_GE(phase, 0.0f) << moon.m_Name;
        EXPECT_LT(phase, 1.0f) << moon.m_Name;
        // Within a day of the round, either side of a new moon.
        EXPECT_LT(std::min(std::abs(phase - moon.m_Phase), 1.0f - std::abs(phase - moon.m_Phase)), 0.035f)
            << moon.m_Name << ": " << phase;
    }
    EXPECT_NEAR(VoyageSky::MoonLight(0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(VoyageSky::MoonLight(0.5f), 1.0f, 1e-6f);
    // The quarter moon, a quarter of the round after new, gives half of the full moon's light.
    EXPECT_NEAR(VoyageSky::MoonLight(0.25f), 0.5f, 1e-5f);

    // Exact zeros and ones are expected because night is flat outside its ramps: nothing up to
    // 18.5, complete by 21 and still complete at 4.4. The 19.8 below falls inside the evening
    // ramp.
    for (const float hour : {9.0f, 12.0f, 17.0f, 18.5f})
    {
        EXPECT_EQ(VoyageSky::Night(hour), 0.0f) << hour;
    }
    for (const float hour : {21.0f, 23.0f, 0.0f, 3.0f, 4.4f})
    {
        EXPECT_EQ(VoyageSky::Night(hour), 1.0f) << hour;
    }
    EXPECT_GT(VoyageSky::Night(19.8f), 0.0f);
    EXPECT_LT(VoyageSky::Night(19.8f), 1.0f);
    // Cloud cover from 0 to 1 becomes a whole number of clouds, reaching none and CLOUD_COUNT
    // exactly at the two ends.
    EXPECT_EQ(VoyageSky::CloudsFor(0.0f), 0);
    EXPECT_EQ(VoyageSky::CloudsFor(1.0f), VoyageSky::CLOUD_COUNT);
    EXPECT_LT(VoyageSky::CloudsFor(0.25f), VoyageSky::CloudsFor(0.6f));
}

TEST(VoyageCoast, TheLandInSightStandsAtItsBearingAndTheOpenSeaHasNone)
{
    Earth::CoastDetail coasts;
    std::string error;
    // Everything after this needs the coast rings, so a failed load ends the test with the
    // loader's own message.
    ASSERT_TRUE(coasts.Load(TestSupport::ShippedAssets() / Earth::CoastDetail::COAST_FILE, error)) << error;
    using Gameplay::VoyageCoast;
    const auto at = [](const std::vector<float>& distances, float bearing)
    {
        // Turns a bearing into the nearest table entry. A bearing just under 360 rounds up to
        // BEARINGS, and the remainder brings it back to entry 0, north.
        return distances[static_cast<std::size_t>(std::lround(bearing / 360.0f * VoyageCoast::BEARINGS)) %
                         distances.size()];
    };
    // Off Cap Ferrat, between Nice and Monaco: its point a few kilometres to the north, the open sea to
    // the south.
    const auto offCapFerrat = VoyageCoast::LandAround(coasts.Rings(), {43.6468f, 7.3332f});
    EXPECT_GT(at(offCapFerrat, 0.0f), VoyageCoast::NEAREST_KM);
    EXPECT_LT(at(offCapFerrat, 0.0f), 8.0f);
    // A distance of -1 marks a bearing with no land in sight, so the comparison is exact.
    EXPECT_EQ(at(offCapFerrat, 180.0f), -1.0f);
    EXPECT_EQ(at(offCapFerrat, 150.0f), -1.0f);
    // Between the Balearics and Sardinia nothing is in sight.
    const auto offshore = VoyageCoast::LandAround(coasts.Rings(), {40.0f, 6.0f});
    EXPECT_TRUE(std::all_of(offshore.begin(), offshore.end(), [](float d) { return d < 0.0f; }));
}

TEST(VoyageCoast, TheChaseViewLooksAcrossToTheShoreAheadElseFromWindward)
{
    using Gameplay::VoyageCameraSurroundings;
    using Gameplay::VoyageCoast;
    // Land at `distance` km on the true bearings from `from` to `to` (degrees, clockwise from north).
    const auto shore = [](float from, float to, float distance)
    {
        std::vector<float> distances(VoyageCoast::BEARINGS, -1.0f);
        for (int i = 0; i < VoyageCoast::BEARINGS; ++i)
        {
            const float bearing = 360.0f * static_cast<float>(i) / VoyageCoast::BEARINGS;
            // When `from` is greater than `to` the sector runs through north: 355 to 40 takes
            // bearings from 355 up or up to 40. With both at 30 at most one entry is marked, which
            // gives the lone headland below.
            const bool inside =
                from <= to ? bearing >= from && bearing <= to : bearing >= from || bearing <= to;
            distances[static_cast<std::size_t>(i)] = inside ? distance : -1.0f;
        }
        return distances;
    };
    // The expected side is -1 for land to port, 1 for land to starboard, and 0 when neither side
    // is chosen.
    struct Case
    {
        const char* m_Name;
        std::vector<float> m_Distances;
        float m_Course;
        int m_Side;
    };
    // Sides follow from the bearing relative to the course. Heading 90, land at 0 to 60 lies 30 to
    // 90 degrees left of the bow, so -1. Heading 350, land from 355 to 40 lies 5 to 50 degrees to
    // the right, across north, so 1. Heading 90, land at 200 to 250 is 110 to 160 degrees round,
    // behind the beam, so 0.
    const Case cases[] = {
        {"the Riviera to port heading east", shore(0.0f, 60.0f, 12.0f), 90.0f, -1},
        {"a shore to starboard heading west", shore(300.0f, 345.0f, 12.0f), 270.0f, 1},
        {"across north heading 350", shore(355.0f, 40.0f, 8.0f), 350.0f, 1},
        {"land only abeam and astern", shore(200.0f, 250.0f, 5.0f), 90.0f, 0},
        {"a lone far headland", shore(30.0f, 30.0f, 30.0f), 0.0f, 0},
        {"the open sea", std::vector<float>(VoyageCoast::BEARINGS, -1.0f), 0.0f, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(VoyageCoast::LandSideAhead(c.m_Distances, c.m_Course), c.m_Side) << c.m_Name;
    }
    // A channel: both shores at once.
    auto channel = shore(30.0f, 60.0f, 10.0f);
    const auto other = shore(300.0f, 330.0f, 10.0f);
    for (std::size_t i = 0; i < channel.size(); ++i)
    {
        // The larger value wins, so a real distance of 10 replaces the -1 of no land and both
        // shores survive the merge. They mirror each other about a course of 0, which leaves no
        // side to prefer.
        channel[i] = std::max(channel[i], other[i]);
    }
    EXPECT_EQ(VoyageCoast::LandSideAhead(channel, 0.0f), 0);

    const float starboardQuarter = Gameplay::VoyageSceneBuilder::CHASE_ANGLE_X;
    // The same angle mirrored across the boat's centreline.
    const float portQuarter = 360.0f - starboardQuarter;
    struct Chase
    {
        int m_Land;
        bool m_Harbours;
        float m_MainSail;
        std::optional<float> m_Angle;
    };
    // The cases fix an order of precedence. With no land and no harbours the sail decides: -30
    // gives the port quarter and 30 the starboard. Harbours turn the -30 case to starboard, and
    // land on one side puts the camera on the opposite quarter whatever the sail says. A sail at 3
    // is too near the centreline to decide, so no angle is returned.
    for (const Chase& c :
         {Chase{0, true, -30.0f, starboardQuarter}, Chase{-1, false, -30.0f, starboardQuarter},
          Chase{1, false, 30.0f, portQuarter}, Chase{0, false, -30.0f, portQuarter},
          Chase{0, false, 30.0f, starboardQuarter}, Chase{0, false, 3.0f, std::nullopt}})
    {
        EXPECT_EQ(VoyageCameraSurroundings::ChaseAngleFor(c.m_Land, c.m_Harbours, c.m_MainSail), c.m_Angle)
            << c.m_Land << " " << c.m_Harbours << " " << c.m_MainSail;
    }
}

// The voyage's environment in the real scene, showing one weather at one hour.
class VoyageSkyScene : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The accessors below dereference the environment instance without a check, so the game
        // has to be active before any of them is called.
        m_Game.Activate();
        m_Game.Frames(2);
        Environment().Initialization();
    }

    static LevelEnvironment& Environment() { return *LevelEnvironment::Instance(); }
    static VoyageSky& Sky() { return *Environment().m_Sky.Get(); }
    static const Engine::RenderSettings& Settings() { return *Environment().m_RenderSettings.Get(); }

    // Takes the name without its "Weather_" prefix and returns null when the library holds no such
    // weather.
    static std::shared_ptr<const Gameplay::WeatherScriptableObject> Weather(const std::string& name)
    {
        for (const auto& weather : Game::LibraryManager::Instance()->m_WeatherScriptableObjects)
        {
            if (weather->Name() == "Weather_" + name)
            {
                return weather;
            }
        }
        return nullptr;
    }

    void Show(const std::string& name, float hour)
    {
        const auto weather = Weather(name);
        // A fatal failure leaves only this helper: an unknown name is reported, and the calling
        // test carries on with whatever was shown before.
        ASSERT_NE(weather, nullptr) << name;
        const auto& waters = Game::LibraryManager::Instance()->m_WeatherWaterScriptableObjects;
        // The day is cut into four sections of six hours, and a boundary hour opens the next one:
        // 6.0 is section 1, 13.0 is section 2, 18.4 is section 3.
        const int section = hour < 6.0f ? 0 : hour < 12.0f ? 1 : hour < 18.0f ? 2 : 3;
        Environment().ShowSection(section, weather, weather, waters.back(), waters.back(), 1.0f, false);
        Environment().SetHour(hour);
        Environment().ManualUpdate();
    }

    // A frame of the voyage: the scene, then the environment as the voyage loop drives it.
    void Frame()
    {
        m_Game.Frames(1);
        Environment().ManualUpdate();
    }

    TestSupport::GameHarness m_Game;
};

TEST_F(VoyageSkyScene, CloudsFogAndTheNightSkyFollowTheWeather)
{
    Show("Sunny", 13.0f);
    EXPECT_EQ(Sky().VisibleClouds(), 0);
    // Kept as the clear-weather yardstick: fog must later bring the far limit to under half of it.
    const float clearFogEnd = Settings().m_FogEndDistance;
    Show("FewClouds", 13.0f);
    const int few = Sky().VisibleClouds();
    EXPECT_GT(few, 0);
    Show("Cloudy", 13.0f);
    EXPECT_GT(Sky().VisibleClouds(), few);
    Show("Thunderstorm", 13.0f);
    EXPECT_EQ(Sky().VisibleClouds(), VoyageSky::CLOUD_COUNT);
    EXPECT_EQ(Sky().StarVisibility(), 0.0f) << "no stars by day";

    // Fog closes in on the boat: the far sea goes, and the glow of dusk with it.
    Show("Fog", 13.0f);
    EXPECT_LT(Settings().m_FogEndDistance, 0.5f * clearFogEnd);
    EXPECT_LT(Settings().m_FogStartDistance, 5.0f) << "the boat itself softens";
    Show("Fog", 18.4f);
    const Engine::Color fogAtDusk = Settings().m_FogColor;
    EXPECT_LT(fogAtDusk.r - fogAtDusk.b, 0.05f) << "no sunset through the fog";
    // Where the sea meets the sky at dusk, the haze and the band over the horizon are one colour.
    Show("Sunny", 18.4f);
    const Engine::Color horizon = Settings().m_Skybox->GetColor("_HorizonColor");
    EXPECT_NEAR(Settings().m_FogColor.r, horizon.r, 1e-4f);
    EXPECT_NEAR(Settings().m_FogColor.b, horizon.b, 1e-4f);

    // At night a clear sky has its stars and the lamps are lit; the ambient is the night's, not the day's.
    Show("Sunny", 13.0f);
    // Copied by value, because Settings() refers to live settings that the next Show overwrites.
    const Engine::Color dayAmbient = Settings().m_AmbientLight;
    Show("Sunny", 23.0f);
    EXPECT_GT(Sky().StarVisibility(), 0.9f);
    EXPECT_GT(Sky().Lamps(), 0.9f);
    EXPECT_LT(Settings().m_AmbientLight.g, 0.6f * dayAmbient.g);
    Show("Cloudy", 23.0f);
    EXPECT_LT(Sky().StarVisibility(), 0.5f) << "broken cloud hides most of them";
    Show("Rain", 23.0f);
    EXPECT_EQ(Sky().StarVisibility(), 0.0f);
}

TEST_F(VoyageSkyScene, ABurstOfLightningIsABoltAndAFlashAndItsThunderComesAfter)
{
    Show("Thunderstorm", 13.0f);
    const Engine::Color before = Settings().m_AmbientLight;
    auto* lightning = Environment().m_ThunderParticle.Get();
    ASSERT_NE(lightning, nullptr);
    ASSERT_TRUE(lightning->IsPlaying());
    auto& thunder = Effects::LevelEffects::Instance()->m_ThunderSoundEffect;
    // Both counters are read first and compared as differences, so strikes or claps from before
    // the burst do not matter.
    const int claps = thunder.ClapCount();
    const int strikes = Sky().StrikeCount();
    // A burst holds m_BurstCount particles, yet it must count as a single strike.
    lightning->Emit(lightning->m_BurstCount);
    Frame();
    EXPECT_EQ(Sky().StrikeCount(), strikes + 1) << "one bolt a burst";
    EXPECT_TRUE(Sky().BoltShown());
    EXPECT_GT(Sky().Flash(), 0.5f);
    EXPECT_GT(Settings().m_AmbientLight.g, before.g) << "the scene flashes";
    EXPECT_EQ(thunder.ClapCount(), claps) << "the thunder is heard after the bolt is seen";
    // Ninety frames, about a second and a half at 60 a second, let the flash die and the delayed
    // clap sound, and show that no second strike follows from the same burst.
    for (int frame = 0; frame < 90; ++frame)
    {
        Frame();
    }
    EXPECT_EQ(Sky().StrikeCount(), strikes + 1);
    EXPECT_FALSE(Sky().BoltShown());
    EXPECT_EQ(Sky().Flash(), 0.0f);
    EXPECT_EQ(thunder.ClapCount(), claps + 1) << "once";
}

} // namespace

} // namespace Brelto::Tidewake::Tests
