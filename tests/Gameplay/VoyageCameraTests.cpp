#include "Support/GameHarness.h"
#include "Support/HeadlessApp.h"
#include "app/GameApp.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Prefs/PreferenceStore.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/RenderSettings.h"
#include "game/Cameras/LevelCameraData.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Earth/CoastDetail.h"
#include "game/Elements/ElementManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/Boat.h"
#include "game/Gameplay/HarbourSolids.h"
#include "game/Gameplay/LevelBoat.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/LevelEnvironment.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/LevelHarborController.h"
#include "game/Gameplay/LevelWater.h"
#include "game/Gameplay/MovementBoat.h"
#include "game/Gameplay/VoyageCameraSurroundings.h"
#include "game/Gameplay/VoyageCoast.h"
#include "game/Gameplay/VoyageSceneBuilder.h"
#include "game/Gameplay/WeatherScriptableObject.h"
#include "game/Interfaces/Kit/Style.h"
#include "game/Interfaces/Voyage/MainSailElement.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

namespace Brelto::Tidewake::Tests
{

namespace
{
using Gameplay::LevelGameplayData;

constexpr float FRAME = 1.0f / 60.0f;

// The real game headless on the shipped content, the first journey chosen and the first boat aboard.
class VoyageCamera : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_DataDir = TestSupport::TestDataDir("tidewake-camera");
        std::string error;
        m_App = TestSupport::StartHeadlessApp(m_DataDir, FRAME, error);
        ASSERT_NE(m_App, nullptr) << error;
        const auto& library = *Game::LibraryManager::Instance();
        const auto& journey = *library.m_JourneyScriptableObjects.front();
        Gameplay::LevelDestination::SetDepartureID(journey.FirstIndex());
        Gameplay::LevelDestination::SetDestinationID(journey.LastIndex());
        const int boatID = library.m_BoatScriptableObjects.front()->m_Id;
        auto* boats = Data::SaveManager::Instance()->_SaveBoatManager();
        boats->AddBoat(boatID);
        boats->SetCurrentBoatID(boatID);
        boats->SetBoatID(boatID);
        Elements::ElementManager::Initialization(boatID);
    }

    void TearDown() override
    {
        m_App.reset();
        Engine::Preferences::Install(nullptr);
        std::filesystem::remove_all(m_DataDir);
    }

    static LevelGameplayData& Level()
    {
        return *Engine::Scene::Active()->FindObjectOfType<LevelGameplayData>();
    }
    static Cameras::LevelCameraData& CameraData()
    {
        return *Engine::Scene::Active()->FindObjectOfType<Cameras::LevelCameraData>();
    }
    static glm::vec3 CameraPosition() { return CameraData()._Camera()->GetTransform().WorldPosition(); }

    // A player dragging round and round: the full turn, and the elevation from its lowest to its highest.
    void Sweep()
    {
        ++m_SweepFrame;
        CameraData().Rotate(glm::vec2(-6.0f, 8.0f * std::sin(static_cast<float>(m_SweepFrame) * 0.02f)));
    }

    // Frames through the departure's camera move, `check` after each, until the voyage runs.
    template <typename Check> void Depart(Check check)
    {
        Game::GameManager::Instance()->StateChanged(Data::StateType::Level);
        for (int frame = 0; (frame < 2 || Level().IsLocked()) && frame < 2000; ++frame)
        {
            m_App->Frame(FRAME);
            check();
        }
        ASSERT_FALSE(Level().IsLocked());
    }

    std::filesystem::path m_DataDir;
    std::unique_ptr<::Tidewake::App::GameApp> m_App;
    int m_SweepFrame = 0;
};

TEST_F(VoyageCamera, StaysAboveTheRoughestSeaAndTheBoatWithinItsLimitsForAMinute)
{
    Depart([] {});
    const auto& library = *Game::LibraryManager::Instance();
    std::shared_ptr<const Gameplay::WeatherScriptableObject> storm;
    for (const auto& weather : library.m_WeatherScriptableObjects)
    {
        storm = weather->IsThunder() ? weather : storm;
    }
    ASSERT_NE(storm, nullptr);
    std::shared_ptr<const Gameplay::WeatherWaterScriptableObject> roughest =
        library.m_WeatherWaterScriptableObjects.front();
    for (const auto& water : library.m_WeatherWaterScriptableObjects)
    {
        roughest = water->WaveHeight() > roughest->WaveHeight() ? water : roughest;
    }
    Gameplay::LevelEnvironment::Instance()->ShowSection(1, storm, storm, roughest, roughest, 1.0f, false);
    Interfaces::MainSailElement::OnSendValues.Invoke(true, 6.0f);

    auto* water = Gameplay::LevelWater::Instance();
    const Gameplay::Boat* boat = Gameplay::LevelBoat::Instance()->_Boat();
    ASSERT_NE(boat, nullptr);
    const auto* movement = boat->GetGameObject().GetComponent<Gameplay::MovementBoat>();
    ASSERT_NE(movement, nullptr);
    glm::vec3 last = CameraPosition();
    float lowest = 1e9f;
    float steepestRoll = 0.0f;
    float steepestPitch = 0.0f;
    float longestStep = 0.0f;
    for (int frame = 0; frame < 60 * 60; ++frame)
    {
        // Whatever the voyage's clock brings, the sea stays at its roughest.
        water->m_WaveHeight = roughest->WaveHeight();
        Sweep();
        m_App->Frame(FRAME);
        const glm::vec3 camera = CameraPosition();
        lowest = std::min(lowest, camera.y - water->HighestSurface(camera.x, camera.z, 0.0f));
        steepestRoll = std::max(steepestRoll, std::abs(movement->Roll()));
        steepestPitch = std::max(steepestPitch, std::abs(movement->Pitch()));
        longestStep = std::max(longestStep, glm::length(camera - last));
        last = camera;
    }
    EXPECT_GT(lowest, 0.3f) << "the camera went down to the waves";
    EXPECT_LE(steepestRoll, movement->m_MaxRoll);
    EXPECT_LE(steepestPitch, movement->m_MaxPitch);
    EXPECT_GT(steepestRoll, 1.0f) << "the boat still rolls with the sea";
    // Dragging turns the camera a degree or so a frame; the follow and the clearances add no jumps.
    EXPECT_LT(longestStep, 0.6f);
}

TEST_F(VoyageCamera, PortIsOnTheLeftFromAsternWithTheRedLightTheLandToPortAndTheChaseLookingThere)
{
    Depart([] {});
    auto& camera = CameraData();
    const Gameplay::Boat& boat = *Gameplay::LevelBoat::Instance()->_Boat();
    const glm::vec3 hull = boat.GetTransform().WorldPosition();
    const glm::ivec2 frame(540, 960);
    // The lamps hang on the boat's model, lit or not.
    const auto lamp = [&](Engine::Color color)
    {
        for (const Engine::Transform* child : boat.GetTransform().GetChildren())
        {
            const auto* renderer = child->GetGameObject().GetComponent<Engine::MeshRenderer>();
            const Engine::Color lit = renderer != nullptr
                                          ? renderer->GetMaterial()->GetColor(Engine::Material::BASE_COLOR)
                                          : Engine::Color{};
            // By its hue: the glow's strength is in its alpha.
            if (child->GetGameObject().GetName() == "Lamp" && lit.r == color.r && lit.g == color.g &&
                lit.b == color.b)
            {
                return child->WorldPosition();
            }
        }
        ADD_FAILURE() << "no such lamp";
        return hull;
    };
    const glm::vec3 red = lamp(Interfaces::Style::LAMP_PORT);
    const glm::vec3 green = lamp(Interfaces::Style::LAMP_STARBOARD);
    // From right astern, as the screen shows it.
    camera.Chase(false);
    camera.ChangeRotation(180.0f, camera._AngleY());
    camera.Follow(0.0f);
    const Engine::Camera& view = *camera._Camera();
    EXPECT_LT(view.WorldToScreenPoint(red, frame).x, frame.x * 0.5f) << "red to port";
    EXPECT_GT(view.WorldToScreenPoint(green, frame).x, frame.x * 0.5f) << "green to starboard";

    // Off Cap Ferrat heading east, its point to the north is to port: on the red light's side.
    auto* coasts = Engine::Scene::Active()->FindObjectOfType<Earth::CoastDetail>();
    ASSERT_NE(coasts, nullptr);
    std::string error;
    ASSERT_TRUE(coasts->Load(TestSupport::ShippedAssets() / Earth::CoastDetail::COAST_FILE, error)) << error;
    auto* coast = Gameplay::VoyageCoast::Instance();
    ASSERT_NE(coast, nullptr);
    coast->Show({43.6468f, 7.3332f}, 90.0f);
    glm::vec3 land(0.0f);
    int count = 0;
    for (auto* renderer : Engine::Scene::Active()->FindObjectsOfType<Engine::MeshRenderer>())
    {
        if (renderer->GetGameObject().GetName() == "Coast" && renderer->GetMesh() != nullptr)
        {
            for (const glm::vec3& vertex : renderer->GetMesh()->GetVertices())
            {
                land += renderer->GetTransform().WorldRotation() * vertex;
                ++count;
            }
        }
    }
    ASSERT_GT(count, 0);
    land /= static_cast<float>(count);
    EXPECT_GT(land.x * (red.x - hull.x), 0.0f) << "the land to port";
    // The chase view of the departure stands on the starboard quarter and looks across the boat to port.
    EXPECT_EQ(*Gameplay::VoyageCameraSurroundings::ChaseAngleFor(-1, false, 0.0f),
              Gameplay::VoyageSceneBuilder::CHASE_ANGLE_X);
    camera.ChangeRotation(Gameplay::VoyageSceneBuilder::CHASE_ANGLE_X, camera._AngleY());
    camera.Follow(0.0f);
    const glm::vec3 from = camera._Camera()->GetTransform().WorldPosition();
    EXPECT_LT((from.x - hull.x) * (red.x - hull.x), 0.0f) << "the camera to starboard";
}

TEST_F(VoyageCamera, KeepsOutOfTheHarboursFromDepartureToMooring)
{
    const auto inside = [&]
    {
        const auto* solids = Engine::Scene::Active()->FindObjectOfType<Gameplay::HarbourSolids>();
        return solids != nullptr && solids->Contains(CameraPosition(), 0.3f);
    };
    int framesInside = 0;
    Depart([&] { framesInside += inside() ? 1 : 0; });
    EXPECT_EQ(framesInside, 0) << "during the departure's camera move";

    // The departure harbour lies astern: nothing of it on the way ahead of the bow.
    const auto* solids = Engine::Scene::Active()->FindObjectOfType<Gameplay::HarbourSolids>();
    ASSERT_NE(solids, nullptr);
    EXPECT_FLOAT_EQ(solids->ClearShare(glm::vec3(0.0f, 0.5f, 0.0f), glm::vec3(0.0f, 0.5f, -60.0f), 1.0f),
                    1.0f);

    // Fast enough to reach the arrival in under a minute of frames, the player turning the camera all along.
    Interfaces::MainSailElement::OnSendValues.Invoke(true, 400.0f);
    bool closed = false;
    auto subscription = LevelGameplayData::OnLevelClosed.Subscribe([&](bool) { closed = true; });
    int frames = 0;
    for (; frames < 60 * 90 && !closed; ++frames)
    {
        Sweep();
        m_App->Frame(FRAME);
        framesInside += inside() ? 1 : 0;
    }
    ASSERT_TRUE(closed);
    ASSERT_TRUE(Level().IsFinished());
    // The boat glides in between the quays of the arrival.
    for (int frame = 0; frame < 60 * 5; ++frame)
    {
        Sweep();
        m_App->Frame(FRAME);
        framesInside += inside() ? 1 : 0;
    }
    EXPECT_EQ(framesInside, 0);
}

// The arrival harbour comes up out of the haze in the chase view from about 85 % of the voyage: some of
// its solid parts lie in the picture and inside the fog's end; before the last part of the voyage none
// does, so it does not stand on the horizon all the way.
TEST_F(VoyageCamera, TheArrivalHarbourComesUpInTheChaseViewBeforeTheEnd)
{
    Depart([] {});
    auto* harbours = Engine::Scene::Active()->FindObjectOfType<Gameplay::LevelHarborController>();
    ASSERT_NE(harbours, nullptr);
    const Engine::RenderSettings* fog = Gameplay::LevelEnvironment::Instance()->m_RenderSettings.Get();
    ASSERT_NE(fog, nullptr);
    const Engine::Camera& camera = *CameraData()._Camera();
    // The share of the fog the nearest corner in the picture shows through (0 when none is in it).
    const auto clearest = [&](float progress)
    {
        // After the frame, whose voyage loop places the harbours for its own progress.
        m_App->Frame(FRAME);
        harbours->ManualUpdate(progress);
        const auto* solids = Engine::Scene::Active()->FindObjectOfType<Gameplay::HarbourSolids>();
        EXPECT_NE(solids, nullptr);
        const glm::mat4 toScreen = camera.GetProjectionMatrix(540.0f / 960.0f) * camera.GetViewMatrix();
        const glm::mat4 toWorld = solids->GetTransform().WorldMatrix();
        const glm::vec3 eye = camera.GetTransform().WorldPosition();
        float seen = 0.0f;
        for (const auto& box : solids->m_Boxes)
        {
            for (int corner = 0; corner < 8; ++corner)
            {
                const glm::vec3 local((corner & 1) != 0 ? box.m_Max.x : box.m_Min.x,
                                      (corner & 2) != 0 ? box.m_Max.y : box.m_Min.y,
                                      (corner & 4) != 0 ? box.m_Max.z : box.m_Min.z);
                const glm::vec3 world(toWorld * glm::vec4(local, 1.0f));
                const glm::vec4 clip = toScreen * glm::vec4(world, 1.0f);
                if (clip.w <= 0.0f || std::abs(clip.x) > clip.w || std::abs(clip.y) > clip.w)
                {
                    continue;
                }
                const float distance = glm::length(world - eye);
                seen = std::max(seen, std::clamp((fog->m_FogEndDistance - distance) /
                                                     (fog->m_FogEndDistance - fog->m_FogStartDistance),
                                                 0.0f, 1.0f));
            }
        }
        return seen;
    };
    for (const float progress : {0.55f, 0.7f})
    {
        EXPECT_EQ(clearest(progress), 0.0f) << progress;
    }
    const float early = clearest(0.86f);
    const float late = clearest(0.95f);
    const float arrived = clearest(1.0f);
    EXPECT_GT(early, 0.05f) << "a faint shape in the haze";
    EXPECT_GT(late, early) << "clearer as it comes up";
    EXPECT_GT(arrived, 0.4f);
}

} // namespace
} // namespace Brelto::Tidewake::Tests
