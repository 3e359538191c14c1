#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Render/Mesh.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveManager.h"
#include "game/Earth/GeographicCoordinates.h"
#include "game/Earth/GlobeBuilder.h"
#include "game/Game/LibraryManager.h"
#include "game/Game/WorldGameplayData.h"
#include "game/Gameplay/CountryLine.h"
#include "game/Gameplay/CountryWorldPoint.h"
#include "tests/Support/GameHarness.h"

#include <gtest/gtest.h>

namespace
{

using namespace Brelto::Tidewake;
using Gameplay::CountryLine;

TEST(Globe, RouteSamplesEachLegAndTheBoatSitsOnThemByProgress)
{
    // Two waypoints 1.5 units apart (a chord of the unit sphere), spacing 0.5: 0, 0.5 and 1 along, then the
    // end; the samples are laid back on the sphere.
    const float half = std::asin(0.75f);
    const glm::vec3 a(-std::sin(half), 0.0f, -std::cos(half));
    const glm::vec3 b(std::sin(half), 0.0f, -std::cos(half));
    const auto route = CountryLine::SampleRoute({a, b}, 0.5f);
    ASSERT_EQ(route.size(), 4u);
    for (const glm::vec3& point : route)
    {
        EXPECT_NEAR(glm::length(point), 1.0f, 1e-5f);
    }
    EXPECT_EQ(CountryLine::SampleRoute({a, b}, 1.0f).size(), 2u);

    const std::vector<glm::vec3> five{glm::vec3(0.0f), glm::vec3(1.0f), glm::vec3(2.0f), glm::vec3(3.0f),
                                      glm::vec3(4.0f)};
    EXPECT_EQ(CountryLine::PositionAt(five, 0.5f), glm::vec3(2.0f));
    EXPECT_EQ(CountryLine::PositionAt(five, 1.0f), glm::vec3(4.0f));
    EXPECT_EQ(CountryLine::PositionAt(five, -0.2f), glm::vec3(0.0f));
}

TEST(Globe, SphereCarriesThePictureWhereTheCoordinatesPointTo)
{
    const auto sphere = Earth::GlobeBuilder::SphereMesh(8, 4);
    const auto& vertices = sphere->GetVertices();
    const auto& uvs = sphere->GetUVs();
    ASSERT_EQ(vertices.size(), 9u * 5u);
    // Row 2 is the equator, column 4 longitude 0: the point (0, 0, -1) at the picture's centre.
    const std::size_t centre = 2 * 9 + 4;
    EXPECT_NEAR(vertices[centre].z, -1.0f, 1e-4f);
    EXPECT_NEAR(uvs[centre].x, 0.5f, 1e-6f);
    EXPECT_NEAR(uvs[centre].y, 0.5f, 1e-6f);
    // The north pole row takes the picture's top row, uploaded last (v = 1).
    EXPECT_NEAR(vertices[0].y, 1.0f, 1e-4f);
    EXPECT_NEAR(uvs[0].y, 1.0f, 1e-6f);
}

TEST(Globe, WorldMapMarksTheReachedHarboursWithTheirBoats)
{
    TestSupport::GameHarness game;
    game.Activate();
    game.Frames(2);
    auto* save = Data::SaveManager::Instance();
    auto* journeys = save->_SaveJourneyManager();
    const int headquarters = Game::LibraryManager::Instance()->m_CountryQG;
    const int other = headquarters == 4 ? 5 : 4;
    journeys->AddReachedID(headquarters);
    journeys->AddReachedID(other);
    auto* world = game.Scene().FindObjectOfType<Game::WorldGameplayData>();
    ASSERT_NE(world, nullptr);
    world->Initialization();
    ASSERT_GE(world->CountryPoints().size(), 1u);
    int homePorts = 0;
    for (const auto& reference : world->CountryPoints())
    {
        auto* marker = reference.Get();
        ASSERT_NE(marker, nullptr);
        const bool isHome = marker->m_GPSQG->IsActiveSelf();
        homePorts += isHome ? 1 : 0;
        EXPECT_NE(isHome, marker->m_GPSPoint->IsActiveSelf());
        EXPECT_FALSE(marker->m_GPSIntermediate->IsActiveSelf());
        EXPECT_GE(marker->BoatCount(), 0);
    }
    EXPECT_EQ(homePorts, 1);
    // Selecting shows one ring at a time; an index outside the list selects nothing.
    world->WorldCanvas_OnIndexSelected(0);
    EXPECT_EQ(world->CurrentSelectedPoint(), world->CountryPoints()[0].Get());
    EXPECT_TRUE(world->CountryPoints()[0]->m_SelectedRoot->IsActiveSelf());
    world->WorldCanvas_OnIndexSelected(99);
    EXPECT_EQ(world->CurrentSelectedPoint(), nullptr);
    EXPECT_FALSE(world->CountryPoints()[0]->m_SelectedRoot->IsActiveSelf());
    world->Stop();
    EXPECT_TRUE(world->CountryPoints().empty());
}

} // namespace
