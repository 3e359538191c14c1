/*
 * Switches the game between states and checks that the harbour water is visible and rewritten only
 * in the hangar. The mesh's version number stands for the animation: it grows when the mesh is
 * rewritten, so its change over a few frames shows whether the water ran.
 */
#include "Support/GameHarness.h"
#include "engine/Core/GameObject.h"
#include "engine/Render/Mesh.h"
#include "game/Game/GameManager.h"
#include "game/Gameplay/HangarWater.h"

#include <gtest/gtest.h>

namespace
{
using namespace Brelto::Tidewake;

// The harbour's water is rewritten every frame while the hangar shows, and not at all elsewhere.
TEST(HangarScenery, IsShownAndAnimatedOnlyWhileTheHangarIs)
{
    TestSupport::GameHarness game;
    game.Activate();
    auto* water = game.Scene().FindObjectOfType<Gameplay::HangarWater>();
    ASSERT_NE(water, nullptr);
    // Counts from the current version, so earlier frames don't matter and the steps can share one
    // game.
    const auto versionAfter = [&](int frames)
    {
        const auto before = water->GetMesh()->GetVersion();
        game.Frames(frames);
        return water->GetMesh()->GetVersion() - before;
    };
    EXPECT_FALSE(water->GetGameObject().IsActiveInHierarchy()) << "hidden behind the loading screen";
    EXPECT_EQ(versionAfter(5), 0u);

    // The hangar comes twice, to prove that the water starts again after a level has hidden it.
    const struct
    {
        Data::StateType m_State;
        bool m_Shown;
    } cases[] = {
        {Data::StateType::Hangar, true}, {Data::StateType::Level, false}, {Data::StateType::Hangar, true}};
    for (const auto& step : cases)
    {
        Game::GameManager::Instance()->StateChanged(step.m_State);
        EXPECT_EQ(water->GetGameObject().IsActiveInHierarchy(), step.m_Shown)
            << static_cast<int>(step.m_State);
        EXPECT_EQ(versionAfter(5) > 0, step.m_Shown) << static_cast<int>(step.m_State);
    }
}
} // namespace
