/*
 * Checks the pieces of the voyage scene at two levels: static functions called with plain numbers,
 * and live components stepped by hand in a bare scene or in the full game harness. The harness
 * tests share an order: activate the game, run two frames, then fetch the environment or water
 * instance and confirm it exists before using it. The sea is watched both through its height query
 * and through its mesh, whose vertices are read only after an explicit refresh. The clock test
 * changes global time state and puts it back before it ends.
 */
#include "engine/Core/Scene.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/RenderSettings.h"
#include "engine/Time/Time.h"
#include "game/Gameplay/LevelAnimation.h"
#include "game/Gameplay/LevelEnvironment.h"
#include "game/Gameplay/LevelWater.h"
#include "game/Gameplay/MovementBoat.h"
#include "game/Gameplay/SailAnimator.h"
#include "game/Gameplay/VoyageClock.h"
#include "game/Gameplay/VoyageHarbourBuilder.h"
#include "game/Gameplay/VoyageTwilight.h"
#include "tests/Support/GameHarness.h"

#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake;
using Gameplay::LevelEnvironment;

TEST(VoyageScene, SeaPresetFollowsTheWindBandsAndANegativePowerIsCalm)
{
    // Three thresholds make four presets, hence the 4 passed below. A threshold belongs to the
    // band it opens: 29 still gives preset 2, 30 gives preset 3, and 500 stays on that last index.
    const std::vector<int> thresholds{10, 20, 30};
    struct Case
    {
        int m_Power;
        std::size_t m_Preset;
    };
    // A negative power (no wind drawn) would fall outside every band and pick the roughest sea; it is calm.
    for (const Case& c : {Case{0, 0}, Case{10, 1}, Case{29, 2}, Case{30, 3}, Case{500, 3}, Case{-5, 0}})
    {
        EXPECT_EQ(LevelEnvironment::SeaPresetIndex(c.m_Power, thresholds, 4), c.m_Preset) << c.m_Power;
    }
}

TEST(VoyageScene, BoatRidesTheGridVerticesAroundItsCentre)
{
    // On a grid of 65 by 65 vertices the centre is row 32, column 32: 32 * 65 + 32 = 2112. Front
    // and back lie one row away, minus and plus 65, while left is plus one and right is minus one.
    const auto indices = Gameplay::MovementBoat::ComputeIndices(65 * 65);
    EXPECT_EQ(indices.m_Center, 2112);
    EXPECT_EQ(indices.m_Front, 2047);
    EXPECT_EQ(indices.m_Back, 2177);
    EXPECT_EQ(indices.m_Left, 2113);
    EXPECT_EQ(indices.m_Right, 2111);
}

TEST(VoyageScene, CameraMovesTurnTheShortWay)
{
    // The plain difference here is -340 degrees; going through north it is only +20. The reverse
    // turn below mirrors it, and an exact half turn, which could go either way, is settled as
    // +180.
    EXPECT_FLOAT_EQ(Gameplay::LevelAnimation::ShortestOffset(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Gameplay::LevelAnimation::ShortestOffset(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Gameplay::LevelAnimation::ShortestOffset(0.0f, 180.0f), 180.0f);
}

TEST(VoyageScene, ALongPauseHandsTheSceneOnlyOneShortStep)
{
    // A resumed frame may carry a third of a second (or anything with a fixed delta); the waves take at
    // most the clock's step of it.
    Engine::Time::Reset();
    // The fixed delta takes the place of the 0.0f handed to BeginFrame. Five seconds come back cut
    // to MAX_STEP, while the 1/60 further down passes unchanged, so MAX_STEP may not drop below an
    // ordinary frame.
    Engine::Time::SetFixedFrameDelta(5.0f);
    Engine::Time::BeginFrame(0.0f);
    EXPECT_FLOAT_EQ(Gameplay::VoyageClock::Step(), Gameplay::VoyageClock::MAX_STEP);
    Engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
    Engine::Time::BeginFrame(0.0f);
    EXPECT_FLOAT_EQ(Gameplay::VoyageClock::Step(), 1.0f / 60.0f);
    // Time is shared by the whole process, so a fixed delta left set here would carry over into
    // whichever test runs next.
    Engine::Time::SetFixedFrameDelta(std::nullopt);
    Engine::Time::Reset();
}

TEST(VoyageScene, SailSettingGrowsTheClothAndThinsTheRoll)
{
    Engine::Scene scene;
    auto& object = scene.CreateGameObject("Sail");
    auto& cloth = scene.CreateGameObject("Cloth", &object);
    auto& roll = scene.CreateGameObject("Roll", &object);
    auto& animator = object.AddComponent<Gameplay::SailAnimator>();
    animator.m_SailNode = cloth.SelfRef();
    animator.m_SailScaleValue = glm::vec3(1.0f);
    animator.m_BonusNode = roll.SelfRef();
    animator.m_BonusScaleValue = glm::vec3(1.0f, 1.0f, 3.0f);
    // The nodes and full scales are assigned before this call. From here the roll's target is its
    // full (1, 1, 3), as for a furled sail.
    animator.Initialization();
    EXPECT_EQ(animator.TargetBonusScaleValue(), glm::vec3(1.0f, 1.0f, 3.0f));
    // A setting of 1.5 goes past fully set: the cloth's target stays at its full scale instead of
    // growing to 1.5, and the roll thins to nothing in x and y but keeps its length of 3 in z.
    animator.ManageTargetScaleValue(1.5f);
    EXPECT_EQ(animator.TargetSailScaleValue(), glm::vec3(1.0f));
    EXPECT_EQ(animator.TargetBonusScaleValue(), glm::vec3(0.0f, 0.0f, 3.0f));
    // 200 steps of 0.02 make four seconds of easing, enough to bring the cloth within 0.001 of its
    // target and to switch the vanished roll off.
    for (int i = 0; i < 200; ++i)
    {
        animator.ManualFixedUpdate(0.02f);
    }
    EXPECT_NEAR(cloth.GetTransform().m_LocalScale.x, 1.0f, 1e-3f);
    EXPECT_FALSE(roll.IsActiveSelf());
    // Blend shapes are weighted in percent, so 0.4 becomes 40. A negative wind is held at 0 and
    // does not become -100.
    animator.ManageTargetWindBlendShapesValue(0.4f, -1.0f);
    EXPECT_FLOAT_EQ(animator.TargetLeftWindBlendShapesValue(), 40.0f);
    EXPECT_FLOAT_EQ(animator.TargetRightWindBlendShapesValue(), 0.0f);
}

TEST(VoyageScene, HarboursDifferByCountryAndRepeatForOne)
{
    const auto a = Gameplay::VoyageHarbourBuilder::HarbourMesh(3);
    const auto again = Gameplay::VoyageHarbourBuilder::HarbourMesh(3);
    const auto b = Gameplay::VoyageHarbourBuilder::HarbourMesh(4);
    // The contents are compared, not the pointers: building twice for one country has to give the
    // same vertices.
    EXPECT_EQ(a->GetVertices(), again->GetVertices());
    EXPECT_NE(a->GetVertices(), b->GetVertices());
    // The triangle list holds three indices for each triangle, so the division turns it into a
    // triangle count.
    EXPECT_LT(a->GetTriangles().size() / 3, 6000u);
}

TEST(VoyageScene, EnvironmentManualUpdateMovesTheWavesAndTransitionsEaseOverTheirDuration)
{
    TestSupport::GameHarness game;
    game.Activate();
    game.Frames(2);
    auto* environment = LevelEnvironment::Instance();
    auto* water = Gameplay::LevelWater::Instance();
    ASSERT_NE(environment, nullptr);
    ASSERT_NE(water, nullptr);
    environment->Initialization();
    EXPECT_FALSE(environment->IsTransitionRunning());
    water->m_WaveHeight = 1.0f;
    water->Mesh()->RefreshForDraw();
    // This is a copy, since the refresh after the update rewrites the mesh's vertices.
    const auto before = water->Mesh()->GetVertices();
    const float waveTime = water->WaveTime();
    environment->ManualUpdate();
    EXPECT_GT(water->WaveTime(), waveTime);
    water->Mesh()->RefreshForDraw();
    EXPECT_NE(water->Mesh()->GetVertices(), before);

    // A section change eases over the transition's duration, one step a frame, then stops.
    const int steps = environment->TransitionStepCount();
    // Calling the handler directly starts the transition without waiting for the level's clock to
    // end a section.
    environment->LevelTime_OnTimeSectionFinished(2);
    EXPECT_TRUE(environment->IsTransitionRunning());
    EXPECT_FALSE(environment->IsStarted());
    // Counts on harness frames of 1/60 second: a duration of 2 seconds would be 120 frames. The
    // extra five let the transition finish, and the step count may lie from frames - 1 to frames +
    // 5.
    const int frames = static_cast<int>(environment->m_TransitionDuration * 60.0f);
    game.Frames(frames + 5);
    EXPECT_FALSE(environment->IsTransitionRunning());
    EXPECT_NEAR(environment->TransitionStepCount() - steps, frames + 2, 3);
}

// A voyage simulated without drawing (the catch-up, `sail`, `balance`) pays for no mesh: the waves move on
// and the boat reads their heights from the noise, and the drawn grid is rewritten once when drawn.
TEST(VoyageScene, TheSeaMovesWithoutDrawingAndItsMeshIsRewrittenOnceWhenDrawn)
{
    TestSupport::GameHarness game;
    game.Activate();
    game.Frames(2);
    auto* water = Gameplay::LevelWater::Instance();
    ASSERT_NE(water, nullptr);
    water->m_WaveHeight = 1.5f;
    const auto& mesh = *water->Mesh();
    water->Mesh()->RefreshForDraw();
    const std::uint64_t drawn = mesh.GetVersion();
    const float heightBefore = water->VertexHeight(100);
    // Nothing refreshes the mesh inside this loop, so its version must stand still while the
    // height query already moves on.
    for (int step = 0; step < 30; ++step)
    {
        water->ManualUpdate();
    }
    EXPECT_EQ(mesh.GetVersion(), drawn);
    EXPECT_NE(water->VertexHeight(100), heightBefore);

    water->Mesh()->RefreshForDraw();
    const std::uint64_t redrawn = mesh.GetVersion();
    EXPECT_GT(redrawn, drawn);
    // Fatal on purpose: the loop below indexes the mesh by the water's own count, so the two sizes
    // must agree first.
    ASSERT_EQ(static_cast<int>(mesh.GetVertexCount()), water->VertexCount());
    for (int i = 0; i < water->VertexCount(); i += 97)
    {
        EXPECT_FLOAT_EQ(mesh.GetVertices()[static_cast<std::size_t>(i)].y, water->VertexHeight(i)) << i;
    }
    // A second frame with no step in between uploads nothing.
    water->Mesh()->RefreshForDraw();
    EXPECT_EQ(mesh.GetVersion(), redrawn);

    // Stopped, the sea is flat for the boat and in the picture, until the next step.
    water->Stop();
    EXPECT_FLOAT_EQ(water->VertexHeight(100), 0.0f);
    EXPECT_FLOAT_EQ(water->HighestSurface(0.0f, 0.0f, 4.0f), 0.0f);
    water->Mesh()->RefreshForDraw();
    EXPECT_FLOAT_EQ(mesh.GetVertices()[100].y, 0.0f);
    // One step is enough to raise the sea again; Stop needs no separate restart.
    water->ManualUpdate();
    EXPECT_NE(water->VertexHeight(100), 0.0f);
}

TEST(VoyageScene, DawnAndDuskGlowWarmOverTheHorizonAndDayAndNightDoNot)
{
    using Gameplay::VoyageTwilight;
    for (const float hour : {0.0f, 3.0f, 9.0f, 12.0f, 15.0f, 22.0f, 23.5f})
    {
        EXPECT_EQ(VoyageTwilight::Glow(hour), 0.0f) << hour;
    }
    EXPECT_GT(VoyageTwilight::Glow(6.0f), 0.5f);
    EXPECT_GT(VoyageTwilight::Glow(18.0f), 0.8f);
    EXPECT_LT(VoyageTwilight::Clarity(0.5f), VoyageTwilight::Clarity(1.1f)) << "clouds dim the glow";

    TestSupport::GameHarness game;
    game.Activate();
    game.Frames(2);
    auto* environment = LevelEnvironment::Instance();
    ASSERT_NE(environment, nullptr);
    environment->Initialization();
    const Engine::RenderSettings* settings = environment->m_RenderSettings.Get();
    ASSERT_NE(settings, nullptr);
    // The material is bound once, so the later reads rely on SetHour writing into this same skybox
    // and not swapping in another.
    const auto& sky = *settings->m_Skybox;
    environment->SetHour(18.3f);
    const Engine::Color dusk = sky.GetColor("_HorizonColor");
    EXPECT_GT(sky.GetFloat("_HorizonHeight"), 0.0f);
    EXPECT_GT(dusk.r, dusk.b) << "a warm band over the horizon";
    EXPECT_GT(settings->m_FogColor.r, settings->m_FogColor.b) << "and a golden haze";
    environment->SetHour(12.0f);
    EXPECT_EQ(sky.GetFloat("_HorizonHeight"), 0.0f) << "the plain sky of the weather by day";
}

} // namespace
