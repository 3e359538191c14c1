#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Image.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/Texture.h"
#include "game/Cameras/CameraManager.h"
#include "game/Cameras/SateliteCameraData.h"
#include "game/Cameras/WorldCameraData.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveManager.h"
#include "game/Earth/CoastDetail.h"
#include "game/Earth/EarthPicture.h"
#include "game/Earth/GeographicCoordinates.h"
#include "game/Earth/GlobeBuilder.h"
#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/CsvHelperManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Game/WorldGameplayData.h"
#include "game/Gameplay/CountryJourneyPoint.h"
#include "game/Gameplay/CountryLine.h"
#include "game/Gameplay/CountryWorldPoint.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/SateliteController.h"
#include "tests/Support/GameHarness.h"

#include <algorithm>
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
    // By distance, not by sample: a short leg of one sample and a long one of three.
    const std::vector<glm::vec3> uneven{glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f),
                                        glm::vec3(4.0f, 0.0f, 0.0f), glm::vec3(7.0f, 0.0f, 0.0f),
                                        glm::vec3(10.0f, 0.0f, 0.0f)};
    EXPECT_NEAR(CountryLine::PositionAt(uneven, 0.5f).x, 5.0f, 1e-5f);
    EXPECT_EQ(CountryLine::PositionAt({glm::vec3(2.0f)}, 0.5f), glm::vec3(2.0f));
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

// The Earth picture (32 MiB of pixels) is read only once a globe view shows it, and given back soon after
// the view closes; the next view reads it again.
TEST(Globe, TheEarthPictureIsInMemoryOnlyWhileAGlobeViewShowsIt)
{
    TestSupport::GameHarness game;
    game.Activate();
    game.Frames(2);
    auto* picture = game.Scene().FindObjectOfType<Earth::EarthPicture>();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->m_Texture, nullptr);
    const auto& texture = *picture->m_Texture;
    EXPECT_TRUE(texture.HasPicture());
    EXPECT_FALSE(texture.IsLoaded()) << "nothing shows the globe in the hangar";
    auto* states = Game::GameManager::Instance();
    for (const auto view : {Data::StateType::World, Data::StateType::Satelite})
    {
        states->StateChanged(view);
        game.Frames(Earth::EarthPicture::RELEASE_AFTER_FRAMES + 5);
        // A frame that draws the globe reads the picture (the harness draws nothing, so ask as the renderer).
        EXPECT_EQ(texture.GetSize(), glm::ivec2(4096, 2048));
        EXPECT_TRUE(texture.IsLoaded());
        game.Frames(Earth::EarthPicture::RELEASE_AFTER_FRAMES + 5);
        EXPECT_TRUE(texture.IsLoaded()) << "kept while the view shows";
        states->StateChanged(Data::StateType::Hangar);
        game.Frames(Earth::EarthPicture::RELEASE_AFTER_FRAMES + 5);
        EXPECT_FALSE(texture.IsLoaded()) << "given back once the view closed";
        EXPECT_TRUE(texture.HasPicture());
    }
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

// The route the satellite view draws keeps to the sea of the coasts it draws (the Natural Earth outline the
// route check uses), sailed either way, on every journey up to 300 km (those seen over the sharp coasts): out
// of 3 km round each harbour, no stretch of the drawn route is over land.
TEST(Globe, TheSatelliteRouteOfEveryShortJourneyKeepsToTheSeaItsCoastsDraw)
{
    TestSupport::GameHarness game;
    game.Activate();
    game.Frames(2);
    auto* satellite = Gameplay::SateliteController::Instance();
    auto* coasts = game.Scene().FindObjectOfType<Earth::CoastDetail>();
    ASSERT_NE(satellite, nullptr);
    ASSERT_NE(coasts, nullptr);
    std::string error;
    ASSERT_TRUE(coasts->Load(TestSupport::ShippedAssets() / Earth::CoastDetail::COAST_FILE, error)) << error;
    const auto& table = Game::CsvHelperManager::Instance()->_CountriesCsvHelper()->GetCountryData();
    Game::GameManager::Instance()->OpenSatelite();
    constexpr float EARTH_KM = 6371.0f;
    constexpr float PIXEL_DEGREES = 0.002f;
    const auto coordinates = [](glm::vec3 p)
    {
        p = glm::normalize(p);
        return glm::vec2(glm::degrees(std::asin(std::clamp(p.y, -1.0f, 1.0f))),
                         glm::degrees(std::atan2(p.x, -p.z)));
    };
    // Along the sphere from the chord, which keeps its precision for points a few kilometres apart.
    const auto kilometres = [&](glm::vec3 a, glm::vec3 b)
    {
        return 2.0f * EARTH_KM *
               std::asin(std::min(1.0f, 0.5f * glm::distance(glm::normalize(a), glm::normalize(b))));
    };
    bool sawToulon = false;
    for (const auto& journey : Game::LibraryManager::Instance()->m_JourneyScriptableObjects)
    {
        if (journey->JourneyDistance() > 300.0f)
        {
            continue;
        }
        sawToulon = sawToulon || journey->Name() == "Journey_001_Marseille_Toulon";
        std::vector<glm::vec3> harbours;
        for (const int index : {journey->FirstIndex(), journey->LastIndex()})
        {
            const auto& country = table[static_cast<std::size_t>(index)];
            harbours.push_back(Earth::GeographicCoordinates::FromCoordinatesToPoint(
                {country.m_Latitude, country.m_Longitude}));
        }
        for (const int departure : {journey->FirstIndex(), journey->LastIndex()})
        {
            const std::string name = journey->Name() + " from " + std::to_string(departure);
            Gameplay::LevelDestination::SetDepartureID(departure);
            satellite->Initialization(journey.get());
            const auto& route = satellite->_CountryLine()->Positions();
            ASSERT_GE(route.size(), 2u) << name;
            EXPECT_LT(glm::distance(route.front(), harbours[departure == journey->FirstIndex() ? 0 : 1]),
                      1e-4f)
                << name << ": the route starts at the departure";
            Earth::CoastDetail::Bounds bounds{90.0f, -90.0f, 180.0f, -180.0f};
            for (const glm::vec3& point : route)
            {
                const glm::vec2 c = coordinates(point);
                bounds = {std::min(bounds.m_South, c.x - 0.05f), std::max(bounds.m_North, c.x + 0.05f),
                          std::min(bounds.m_West, c.y - 0.05f), std::max(bounds.m_East, c.y + 0.05f)};
            }
            const int width = static_cast<int>(std::ceil((bounds.m_East - bounds.m_West) / PIXEL_DEGREES));
            const int height = static_cast<int>(std::ceil((bounds.m_North - bounds.m_South) / PIXEL_DEGREES));
            const auto coverage = Earth::CoastDetail::LandCoverage(coasts->Rings(), bounds, width, height);
            float landKm = 0.0f;
            float longestKm = 0.0f;
            for (std::size_t i = 0; i + 1 < route.size(); ++i)
            {
                const float legKm = kilometres(route[i], route[i + 1]);
                const int steps = std::max(1, static_cast<int>(legKm / 0.1f));
                for (int k = 0; k < steps; ++k)
                {
                    const glm::vec3 p =
                        glm::normalize(glm::mix(route[i], route[i + 1], static_cast<float>(k) / steps));
                    bool nearHarbour = false;
                    for (const glm::vec3& harbour : harbours)
                    {
                        nearHarbour = nearHarbour || kilometres(p, harbour) < 3.0f;
                    }
                    const glm::vec2 c = coordinates(p);
                    const int x =
                        std::clamp(static_cast<int>((c.y - bounds.m_West) / PIXEL_DEGREES), 0, width - 1);
                    const int y =
                        std::clamp(static_cast<int>((bounds.m_North - c.x) / PIXEL_DEGREES), 0, height - 1);
                    const bool land =
                        !nearHarbour && coverage[static_cast<std::size_t>(y) * width + x] > 0.5f;
                    landKm = land ? landKm + legKm / steps : 0.0f;
                    longestKm = std::max(longestKm, landKm);
                }
            }
            // A pixel is 200 m: a route passing a cape within a pixel may touch it, never cross land.
            EXPECT_LT(longestKm, 0.5f) << name << ": the drawn route goes over land";
        }
    }
    EXPECT_TRUE(sawToulon);
    Gameplay::LevelDestination::SetDepartureID(-1);
}

TEST(Globe, SatelliteFramesEveryJourneyWithItsHarboursApartAndTheRouteClearOfTheBadges)
{
    // Every journey of the content as the phone's portrait screen shows it: both harbours inside the band
    // the voyage's panels leave free, apart, and neither badge over the other harbour or the route's
    // middle. At the Earth picture's closest zoom the shortest hop put its harbours 3 px apart under
    // their badges.
    TestSupport::GameHarness game;
    game.Activate();
    game.Frames(2);
    auto* satellite = Gameplay::SateliteController::Instance();
    auto* camera = game.Scene().FindObjectOfType<Cameras::SateliteCameraData>();
    ASSERT_NE(satellite, nullptr);
    ASSERT_NE(camera, nullptr);
    // Without the sharp coasts: they only paint, and cost a patch a short journey.
    game.Scene().FindObjectOfType<Earth::CoastDetail>()->SetRings({});
    const glm::ivec2 frame(540, 960);
    const auto& journeys = Game::LibraryManager::Instance()->m_JourneyScriptableObjects;
    ASSERT_FALSE(journeys.empty());
    Game::GameManager::Instance()->OpenSatelite();
    for (const auto& journey : journeys)
    {
        const std::string name = journey->Name();
        satellite->Initialization(journey.get());
        camera->Initialization();
        satellite->ManualUpdate(0.5f);
        const Engine::Camera& view = *camera->_Camera();
        const auto onScreen = [&](glm::vec3 world)
        {
            return glm::vec2(view.WorldToScreenPoint(world, frame));
        };
        const float pixelsPerUnit = static_cast<float>(frame.y) / (2.0f * camera->_Zoom());
        struct Harbour
        {
            glm::vec2 m_Dot;
            glm::vec2 m_Badge;
            float m_Radius;
        };
        std::vector<Harbour> harbours;
        for (const auto* marker : game.Scene().FindObjectsOfType<Gameplay::CountryJourneyPoint>())
        {
            if (!marker->IsShown())
            {
                continue;
            }
            const Engine::GameObject* badge =
                marker->m_GPSPoint->IsActiveSelf() ? marker->m_GPSPoint.Get() : marker->m_GPSQG.Get();
            const float size = badge == marker->m_GPSPoint.Get() ? Gameplay::BaseCountryPoint::GPS_POINT_SIZE
                                                                 : Gameplay::BaseCountryPoint::GPS_QG_SIZE;
            harbours.push_back({onScreen(marker->GetTransform().WorldPosition()),
                                onScreen(badge->GetTransform().WorldPosition()),
                                0.5f * size * Earth::GlobeBuilder::RADIUS *
                                    marker->GetTransform().m_LocalScale.x * pixelsPerUnit});
        }
        ASSERT_EQ(harbours.size(), 2u) << name;
        const auto& route = satellite->_CountryLine()->Positions();
        const glm::vec2 middle =
            onScreen(game.Scene().FindObjectOfType<Gameplay::CountryLine>()->GetTransform().WorldMatrix() *
                     glm::vec4(CountryLine::PositionAt(route, 0.5f), 1.0f));
        EXPECT_GE(glm::distance(harbours[0].m_Dot, harbours[1].m_Dot), 12.0f) << name;
        for (std::size_t i = 0; i < harbours.size(); ++i)
        {
            const Harbour& harbour = harbours[i];
            const Harbour& other = harbours[1 - i];
            EXPECT_GE(harbour.m_Radius, 8.0f) << name << ": a badge still shows";
            for (const glm::vec2 point : {harbour.m_Dot, harbour.m_Badge})
            {
                EXPECT_TRUE(point.x >= 0.0f && point.x <= frame.x && point.y >= 0.18f * frame.y &&
                            point.y <= 0.82f * frame.y)
                    << name << " at " << point.x << ", " << point.y;
            }
            EXPECT_GT(glm::distance(harbour.m_Badge, other.m_Dot), harbour.m_Radius) << name;
            EXPECT_GT(glm::distance(harbour.m_Badge, middle), harbour.m_Radius) << name;
        }
    }

    // The shortest journey comes closer than the Earth picture holds, over the sharp coasts, and the view
    // may not be pinched closer than that; the longest keeps the picture alone and its usual limit.
    auto* coasts = game.Scene().FindObjectOfType<Earth::CoastDetail>();
    std::string error;
    ASSERT_TRUE(coasts->Load(TestSupport::ShippedAssets() / Earth::CoastDetail::COAST_FILE, error)) << error;
    const auto [shortest, longest] = std::minmax_element(
        journeys.begin(), journeys.end(),
        [](const auto& a, const auto& b) { return a->JourneyDistance() < b->JourneyDistance(); });
    satellite->Initialization(shortest->get());
    camera->Initialization();
    EXPECT_NE(coasts->Patch(), nullptr);
    EXPECT_LT(camera->_Zoom(), Gameplay::SateliteController::PICTURE_ZOOM);
    EXPECT_FLOAT_EQ(camera->LimitZoomMax(), camera->_Zoom());
    satellite->Initialization(longest->get());
    camera->Initialization();
    EXPECT_EQ(coasts->Patch(), nullptr);
    EXPECT_FLOAT_EQ(camera->LimitZoomMax(), Gameplay::SateliteController::PICTURE_ZOOM);
    satellite->Stop();
}

TEST(Globe, SatelliteRouteSailedEitherWayRunsAtSeaFromTheDepartureToTheDestination)
{
    // A journey's bonus points run from their waypoint to the next one; sailed from the destination, the
    // route must take them in reverse after the next waypoint, not in forward order after each marker (La
    // Grande-Motte-Barcelona sailed from Barcelona cut inland to the destination and ran back out to sea,
    // the boat ending about 290 km from the harbour).
    TestSupport::GameHarness game;
    game.Activate();
    game.Frames(2);
    auto* satellite = Gameplay::SateliteController::Instance();
    auto* camera = game.Scene().FindObjectOfType<Cameras::SateliteCameraData>();
    auto* coasts = game.Scene().FindObjectOfType<Earth::CoastDetail>();
    ASSERT_NE(satellite, nullptr);
    ASSERT_NE(camera, nullptr);
    std::string error;
    ASSERT_TRUE(coasts->Load(TestSupport::ShippedAssets() / Earth::CoastDetail::COAST_FILE, error)) << error;
    const auto rings = coasts->Rings();
    // Only the route is looked at here.
    coasts->SetRings({});
    const auto& table = Game::CsvHelperManager::Instance()->_CountriesCsvHelper()->GetCountryData();
    const auto harbourPoint = [&](int index)
    {
        const auto& country = table[static_cast<std::size_t>(index)];
        return Earth::GeographicCoordinates::FromCoordinatesToPoint(
            {country.m_Latitude, country.m_Longitude});
    };
    // Kilometres between two points of the unit sphere.
    const auto kilometres = [](glm::vec3 a, glm::vec3 b)
    {
        return 6371.0f * std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f));
    };
    const auto& journeys = Game::LibraryManager::Instance()->m_JourneyScriptableObjects;
    int reversedWithBonusPoints = 0;
    Game::GameManager::Instance()->OpenSatelite();
    for (const auto& journey : journeys)
    {
        bool bonus = false;
        for (const auto& waypoint : journey->JourneyDataList())
        {
            bonus = bonus || !waypoint.m_BonusPoints.empty();
        }
        for (const bool backwards : {false, true})
        {
            const int from = backwards ? journey->LastIndex() : journey->FirstIndex();
            const int to = backwards ? journey->FirstIndex() : journey->LastIndex();
            const std::string name = journey->Name() + (backwards ? " from its destination" : "");
            Gameplay::LevelDestination::SetDepartureID(from);
            Gameplay::LevelDestination::SetDestinationID(to);
            satellite->Initialization(journey.get());
            camera->Initialization();
            reversedWithBonusPoints += backwards && bonus ? 1 : 0;
            const auto& route = satellite->_CountryLine()->Positions();
            ASSERT_GE(route.size(), 2u) << name;
            EXPECT_LT(kilometres(route.front(), harbourPoint(from)), 0.01f) << name;
            EXPECT_LT(kilometres(route.back(), harbourPoint(to)), 0.01f) << name;
            // The boat's badge at the end of the voyage sits on the destination.
            satellite->ManualUpdate(1.0f);
            const glm::vec3 boat = satellite->_CountryLine()->m_BoatLocation->GetTransform().m_LocalPosition;
            EXPECT_LT(kilometres(boat, harbourPoint(to)), 3.0f) << name;
            // Every sample beyond 3 km of the harbours lies at sea, on a picture of the coasts round the
            // route of about 500 m a pixel.
            Earth::CoastDetail::Bounds box{90.0f, -90.0f, 180.0f, -180.0f};
            std::vector<glm::vec2> samples;
            for (const glm::vec3& point : route)
            {
                const glm::vec2 at(glm::degrees(std::asin(std::clamp(point.y, -1.0f, 1.0f))),
                                   glm::degrees(std::atan2(point.x, -point.z)));
                if (kilometres(point, harbourPoint(from)) > 3.0f &&
                    kilometres(point, harbourPoint(to)) > 3.0f)
                {
                    samples.push_back(at);
                }
                box = {std::min(box.m_South, at.x - 0.05f), std::max(box.m_North, at.x + 0.05f),
                       std::min(box.m_West, at.y - 0.05f), std::max(box.m_East, at.y + 0.05f)};
            }
            const int width = std::clamp(static_cast<int>((box.m_East - box.m_West) / 0.005f), 1, 2048);
            const int height = std::clamp(static_cast<int>((box.m_North - box.m_South) / 0.005f), 1, 2048);
            const auto land = Earth::CoastDetail::LandCoverage(rings, box, width, height);
            for (const glm::vec2 at : samples)
            {
                const int column = std::clamp(
                    static_cast<int>((at.y - box.m_West) / (box.m_East - box.m_West) * width), 0, width - 1);
                const int row =
                    std::clamp(static_cast<int>((box.m_North - at.x) / (box.m_North - box.m_South) * height),
                               0, height - 1);
                EXPECT_LT(land[static_cast<std::size_t>(row * width + column)], 0.99f)
                    << name << ": a route sample on land at " << at.x << ", " << at.y;
            }
        }
    }
    EXPECT_GT(reversedWithBonusPoints, 80);

    // Leaving, the boat's badge stands beside the departure's (whose side is `away`), then joins the route.
    using Gameplay::SateliteController;
    const glm::vec2 away(0.0f, 1.0f);
    EXPECT_FLOAT_EQ(SateliteController::BoatClearance(glm::vec2(0.0f), away, 10.0f), 10.0f);
    EXPECT_FLOAT_EQ(SateliteController::BoatClearance(glm::vec2(0.0f, -4.0f), away, 10.0f), 6.0f * 0.8f);
    EXPECT_FLOAT_EQ(SateliteController::BoatClearance(glm::vec2(0.0f, -10.0f), away, 10.0f), 0.0f);
    EXPECT_FLOAT_EQ(SateliteController::BoatClearance(glm::vec2(0.0f, 30.0f), away, 10.0f), 0.0f)
        << "a route coming back past the departure on the badge's side keeps its boat on it";
    satellite->Stop();
}

TEST(Globe, TheSatelliteViewShowsTheDaysCloudsAndTheNight)
{
    // The clouds' share of the picture grows with the cover; a clear sky has none.
    const auto cloudy = [](float cover)
    {
        const Engine::Image image = Gameplay::SateliteController::SatelliteClouds(cover);
        int covered = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
        {
            for (int x = 0; x < image.GetWidth(); ++x)
            {
                covered += image.GetPixel(x, y).a > 40 ? 1 : 0;
            }
        }
        return static_cast<float>(covered) / static_cast<float>(image.GetWidth() * image.GetHeight());
    };
    EXPECT_EQ(cloudy(0.0f), 0.0f);
    EXPECT_LT(cloudy(0.25f), cloudy(0.6f));
    EXPECT_LT(cloudy(0.6f), cloudy(1.0f));
    EXPECT_GT(cloudy(1.0f), 0.5f);

    TestSupport::GameHarness game;
    game.Activate();
    game.Frames(2);
    game.Scene().FindObjectOfType<Earth::CoastDetail>()->SetRings({});
    auto* satellite = Gameplay::SateliteController::Instance();
    const auto& journeys = Game::LibraryManager::Instance()->m_JourneyScriptableObjects;
    satellite->Initialization(journeys.front().get());
    const auto shown = [&](const char* name)
    {
        const Engine::GameObject* sheet = nullptr;
        for (const auto* renderer : game.Scene().FindObjectsOfType<Engine::MeshRenderer>())
        {
            sheet = renderer->GetGameObject().GetName() == name ? &renderer->GetGameObject() : sheet;
        }
        return sheet != nullptr && sheet->IsActiveSelf();
    };
    satellite->ShowWeather(0.0f, 0.0f);
    EXPECT_FALSE(shown("Clouds"));
    EXPECT_FALSE(shown("NightShade"));
    satellite->ShowWeather(0.6f, 1.0f);
    EXPECT_TRUE(shown("Clouds"));
    EXPECT_TRUE(shown("NightShade"));
    satellite->Stop();
    EXPECT_FALSE(shown("Clouds"));
}

TEST(Globe, TheWorldMapShowsTheSharpCoastsAtItsClosestZoomOnceTheViewIsStill)
{
    TestSupport::GameHarness game;
    game.Activate();
    game.Frames(2);
    auto* coasts = game.Scene().FindObjectOfType<Earth::CoastDetail>();
    std::string error;
    ASSERT_TRUE(coasts->Load(TestSupport::ShippedAssets() / Earth::CoastDetail::COAST_FILE, error)) << error;
    auto* world = game.Scene().FindObjectOfType<Game::WorldGameplayData>();
    auto* camera = world->m_BaseCameraData.Get();
    ASSERT_NE(camera, nullptr);
    Cameras::CameraManager::Instance()->Initialization(Data::StateType::World);
    world->Initialization();
    camera->LookAtCoordinates(43.3f, 5.4f);
    camera->Zoom(-100.0f);
    ASSERT_LE(camera->_Zoom(), Game::WorldGameplayData::COAST_ZOOM) << "the closest zoom";
    for (int frame = 0; frame < Game::WorldGameplayData::STILL_FRAMES - 2; ++frame)
    {
        world->UpdateGameplay();
    }
    EXPECT_FALSE(world->CoastsShown()) << "not while the view may still move";
    for (int frame = 0; frame < 4; ++frame)
    {
        world->UpdateGameplay();
    }
    EXPECT_TRUE(world->CoastsShown());
    EXPECT_NE(coasts->Patch(), nullptr);
    camera->Zoom(100.0f);
    world->UpdateGameplay();
    EXPECT_FALSE(world->CoastsShown()) << "the Earth picture holds farther out";
    EXPECT_EQ(coasts->Patch(), nullptr);
    world->Stop();
}

} // namespace
