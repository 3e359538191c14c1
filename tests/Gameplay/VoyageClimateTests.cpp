#include "Support/GameHarness.h"
#include "engine/Core/Scene.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelTime.h"
#include "game/Gameplay/VoyageDay.h"

#include <gtest/gtest.h>
#include <string>

namespace Brelto::Tidewake::Tests
{

// The climate follows the boat: a point of the route sails in the sea area of the harbour or waypoint
// nearest to it along the route, from whichever end the voyage leaves.
TEST(VoyageClimate, ThePointOfTheRouteSailsInTheAreaOfItsNearestPlace)
{
    TestSupport::GameHarness game;
    game.Activate();
    game.Frames(1);
    // Falmouth (Bay of Biscay) to Horta (Azores), 2,445 km, no waypoint between.
    const auto* journey = Game::LibraryManager::Instance()->GetJourney(57);
    ASSERT_NE(journey, nullptr);
    const int falmouth = journey->FirstIndex();
    const int horta = journey->LastIndex();
    struct Case
    {
        int m_Departure;
        float m_Progress;
        const char* m_Area;
    };
    const Case cases[] = {
        {falmouth, 0.0f, "Biscay"},  {falmouth, 0.3f, "Biscay"}, {falmouth, 0.7f, "Azores"},
        {falmouth, 1.0f, "Azores"},  {horta, 0.1f, "Azores"},    {horta, 0.9f, "Biscay"},
        {falmouth, -1.0f, "Biscay"}, {falmouth, 2.0f, "Azores"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Gameplay::VoyageDay::AreaAlongRoute(*journey, c.m_Departure, c.m_Progress), c.m_Area)
            << c.m_Departure << " at " << c.m_Progress;
    }
}

// A section keeps the area it began in, so its wind and weather never change under the boat; a section
// still to come reads where the boat is now without keeping it.
TEST(VoyageClimate, ASectionKeepsTheAreaItBeganIn)
{
    Engine::Scene scene;
    auto& clock = scene.CreateGameObject("LevelTime").AddComponent<Gameplay::LevelTime>();
    scene.Activate();
    clock.Initialization();
    std::string here = "Biscay";
    const auto now = [&]
    {
        return here;
    };
    EXPECT_EQ(clock.SectionArea(0, 0, now), "Biscay");
    EXPECT_EQ(clock.SectionArea(0, 2, now), "Biscay");
    here = "Azores";
    EXPECT_EQ(clock.SectionArea(0, 0, now), "Biscay") << "the section under way keeps its area";
    EXPECT_EQ(clock.SectionArea(0, -1, now), "Biscay") << "the day as a whole is its current section";
    EXPECT_EQ(clock.SectionArea(0, 2, now), "Azores") << "a section to come is not kept";
    EXPECT_EQ(clock.SectionArea(3, 0, now), "Azores");
    here = "Bermuda";
    EXPECT_EQ(clock.SectionArea(3, 0, now), "Bermuda");
    // A new voyage forgets the areas of the last one.
    clock.Initialization();
    EXPECT_EQ(clock.SectionArea(0, 0, now), "Bermuda");
    scene.Clear();
}

} // namespace Brelto::Tidewake::Tests
