/*
 * Drives the element groups through their static events and checks what they publish. A sail's
 * event goes to the front sail group, which keeps a current sail and republishes its knots, while
 * the level gathers the speeds of the groups and combines them when ComputeSpeed is called. Each
 * listener is initialized before events are sent and stopped afterwards, as the events are shared
 * by the whole program.
 */
#include "engine/Core/Scene.h"
#include "game/Gameplay/LevelEngineElements.h"
#include "game/Gameplay/LevelFrontSailElements.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/LevelMainSailElements.h"
#include "game/Gameplay/LevelStructureElements.h"
#include "game/Interfaces/Voyage/FrontSailElement.h"

#include <gtest/gtest.h>
#include <vector>

namespace Brelto::Tidewake::Tests
{

TEST(ElementGroups, OnlyTheLastActiveFrontSailDrivesTheBoat)
{
    Engine::Scene scene;
    auto& a = scene.CreateGameObject("A").AddComponent<Interfaces::FrontSailElement>();
    auto& b = scene.CreateGameObject("B").AddComponent<Interfaces::FrontSailElement>();
    Gameplay::LevelFrontSailElements group;
    group.Initialization();
    std::vector<float> speeds;
    auto subscription = Gameplay::LevelFrontSailElements::OnKnotSpeedChanged.Subscribe(
        [&](float knots) { speeds.push_back(knots); });

    Interfaces::FrontSailElement::OnSendValues.Invoke(&a, true, 3.0f);
    Interfaces::FrontSailElement::OnSendValues.Invoke(&b, true, 2.0f);
    // Sail a stopped being the current one when b became active, so letting it go publishes
    // nothing and the list stays at 3, 2.
    Interfaces::FrontSailElement::OnSendValues.Invoke(&a, false, 0.0f);
    EXPECT_EQ(speeds, (std::vector<float>{3.0f, 2.0f}));
    EXPECT_EQ(group.CurrentFrontSailElement(), &b);
    // Letting go of the current sail publishes a speed of 0 and leaves no current sail.
    Interfaces::FrontSailElement::OnSendValues.Invoke(&b, false, 0.0f);
    EXPECT_EQ(speeds, (std::vector<float>{3.0f, 2.0f, 0.0f}));
    EXPECT_EQ(group.CurrentFrontSailElement(), nullptr);
    group.Stop();
    // The event still fires after Stop, but the group no longer republishes it, so the count stays
    // at 3.
    Interfaces::FrontSailElement::OnSendValues.Invoke(&a, true, 9.0f);
    EXPECT_EQ(speeds.size(), 3u);
}

TEST(ElementGroups, SpeedsCombineSailsEnginesAndStructure)
{
    struct Case
    {
        float m_Main, m_Front, m_Engine;
        bool m_AllEngines;
        float m_Structure, m_Expected;
    };
    // Main sail 4 with engine 6 gives 7, not 10, while engine 5 alone counts whole: 5 + 0.5 = 5.5.
    // Engine 10 with the all-engines flag gives 7. Structure adds or takes away, 2 + 1 - 0.5 =
    // 2.5, and the total stops at 0 rather than reaching -1.
    for (const Case& c :
         {Case{4.0f, 0.0f, 6.0f, false, 0.0f, 7.0f}, Case{0.0f, 0.0f, 10.0f, true, 0.0f, 7.0f},
          Case{0.0f, 0.0f, 0.0f, false, -1.0f, 0.0f}, Case{2.0f, 1.0f, 0.0f, false, -0.5f, 2.5f},
          Case{0.0f, 0.0f, 5.0f, false, 0.5f, 5.5f}})
    {
        Engine::Scene scene;
        auto& level = scene.CreateGameObject("Level").AddComponent<Gameplay::LevelGameplayData>();
        scene.Activate();
        level.Initialization();
        Gameplay::LevelMainSailElements::OnKnotSpeedChanged.Invoke(c.m_Main);
        Gameplay::LevelFrontSailElements::OnKnotSpeedChanged.Invoke(c.m_Front);
        Gameplay::LevelEngineElements::OnKnotSpeedChanged.Invoke(c.m_Engine, c.m_AllEngines);
        Gameplay::LevelStructureElements::OnKnotSpeedChanged.Invoke(c.m_Structure);
        level.ComputeSpeed();
        EXPECT_FLOAT_EQ(level.SpeedValue(), c.m_Expected)
            << c.m_Main << " " << c.m_Engine << " " << c.m_Structure;
        level.Stop();
    }
}

} // namespace Brelto::Tidewake::Tests
