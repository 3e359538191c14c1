#include "app/VoyageStage.h"

#include "app/GameApp.h"
#include "engine/Core/Scene.h"
#include "engine/Render/ParticleEmitter.h"
#include "game/Cameras/LevelCameraData.h"
#include "game/Data/Enumerations.h"
#include "game/Game/GameManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelBoat.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/LevelEnvironment.h"
#include "game/Gameplay/LevelHarborController.h"
#include "game/Gameplay/LevelStartAnimation.h"
#include "game/Gameplay/LevelWater.h"
#include "game/Gameplay/SateliteController.h"
#include "game/Gameplay/VoyageCoast.h"
#include "game/Gameplay/VoyageDaySection.h"
#include "game/Gameplay/VoyageSceneBuilder.h"
#include "game/Gameplay/VoyageSky.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Voyage/FrontSailElement.h"
#include "game/Interfaces/Voyage/MainSailElement.h"
#include "game/Journeys/JourneyScriptableObject.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Tidewake::App
{

namespace
{
namespace Gameplay = Brelto::Tidewake::Gameplay;
namespace Game = Brelto::Tidewake::Game;
namespace Interfaces = Brelto::Tidewake::Interfaces;
constexpr float FRAME = 1.0f / 60.0f;
} // namespace

std::shared_ptr<const Gameplay::WeatherScriptableObject> VoyageStage::FindWeather(const std::string& name,
                                                                                  std::string& names)
{
    for (const auto& weather : Game::LibraryManager::Instance()->m_WeatherScriptableObjects)
    {
        names += (names.empty() ? "" : ", ") + weather->Name();
        if (weather->Name() == name || weather->Name() == "Weather_" + name)
        {
            return weather;
        }
    }
    return nullptr;
}

std::shared_ptr<const Brelto::Tidewake::Journeys::JourneyScriptableObject>
VoyageStage::FindJourney(const std::string& name)
{
    for (const auto& journey : Game::LibraryManager::Instance()->m_JourneyScriptableObjects)
    {
        if (journey->Name() == name || std::to_string(journey->Id()) == name)
        {
            return journey;
        }
    }
    return nullptr;
}

void VoyageStage::Enter(bool longest)
{
    const Game::LibraryManager& library = *Game::LibraryManager::Instance();
    std::shared_ptr<const Brelto::Tidewake::Journeys::JourneyScriptableObject> chosen;
    if (!library.m_JourneyScriptableObjects.empty())
    {
        chosen = library.m_JourneyScriptableObjects.front();
        for (const auto& candidate : library.m_JourneyScriptableObjects)
        {
            if (longest && candidate->JourneyDistance() > chosen->JourneyDistance())
            {
                chosen = candidate;
            }
        }
    }
    Enter(chosen);
}

void VoyageStage::Enter(
    const std::shared_ptr<const Brelto::Tidewake::Journeys::JourneyScriptableObject>& journey, bool backwards)
{
    if (journey)
    {
        Gameplay::LevelDestination::SetDepartureID(backwards ? journey->LastIndex() : journey->FirstIndex());
        Gameplay::LevelDestination::SetDestinationID(backwards ? journey->FirstIndex()
                                                               : journey->LastIndex());
    }
    // Through the voyage screen's own transition, as the start button does; the voyage starts at its middle.
    Interfaces::InterfaceManager::Instance()->ChangeCanvas(Brelto::Tidewake::Data::CanvasType::Level);
    auto& scene = m_App.Scene();
    const auto* boat = Gameplay::LevelBoat::Instance();
    for (int i = 0; i < 120 && boat != nullptr && boat->_Boat() == nullptr; ++i)
    {
        m_App.Frame(FRAME);
    }
    // The departure's camera move never ends, so the voyage stays still: no clock, no section change takes
    // the chosen look away, and the camera stays where it is put.
    if (auto* start = scene.FindObjectOfType<Gameplay::LevelStartAnimation>())
    {
        start->StopAllRoutines();
    }
}

void VoyageStage::Show(const std::shared_ptr<const Gameplay::WeatherScriptableObject>& weather, float hour,
                       float windKnots, float progress, float seconds)
{
    auto& scene = m_App.Scene();
    const Game::LibraryManager& library = *Game::LibraryManager::Instance();
    if (auto* harbours = scene.FindObjectOfType<Gameplay::LevelHarborController>())
    {
        harbours->ManualUpdate(progress);
    }
    // The sections of the day begin at 00:00, 06:00, 12:00 and 18:00; an hour shows the look that far into
    // its section's transition, a quarter of the way already at its first hour (dawn, dusk).
    const int section = Gameplay::VoyageDaySection::OfHour(hour);
    const float into = std::fmod(hour - Gameplay::VoyageDaySection::StartHour(section) + 24.0f, 24.0f);
    const float t = std::min(1.0f, into / 6.0f * 1.5f + 0.25f);
    const auto& presets = library.m_WeatherWaterScriptableObjects;
    const float power =
        windKnots >= 0.0f ? windKnots : 0.5f * (weather->PowerMinRatio() + weather->PowerMaxRatio()) * 30.0f;
    const auto water = presets.empty()
                           ? nullptr
                           : presets[Gameplay::LevelEnvironment::SeaPresetIndex(
                                 static_cast<int>(power), library.m_WeatherWaterThresholds, presets.size())];
    // A morning after the voyage's first night: from the night sky towards the day's (a dawn).
    Gameplay::LevelEnvironment::Instance()->ShowSection(section, weather, weather, water, water, t, false);
    Gameplay::LevelEnvironment::Instance()->SetHour(hour);
    Gameplay::LevelEnvironment::Instance()->ShowWind(power);
    if (auto* coast = Gameplay::VoyageCoast::Instance())
    {
        coast->ManualUpdate(progress);
    }
    Interfaces::MainSailElement::OnMainSailSliderChanged.Invoke(0.9f);
    Interfaces::FrontSailElement::OnFrontSailSliderChanged.Invoke(0.9f);
    Interfaces::MainSailElement::OnMainSailAngleChanged.Invoke(-35.0f);
    Interfaces::FrontSailElement::OnFrontSailAngleChanged.Invoke(-40.0f);
    if (auto* camera = scene.FindObjectOfType<Brelto::Tidewake::Cameras::LevelCameraData>())
    {
        // Leaving: the harbour behind the boat; at sea and arriving: the voyage's own chase view, on the
        // quarter the voyage would have come round to (the coast in sight, else the sails from windward).
        using Gameplay::VoyageSceneBuilder;
        const Brelto::Tidewake::Cameras::LevelCameraSurroundings* surroundings = camera->m_Surroundings.Get();
        const std::optional<float> chase =
            surroundings != nullptr ? surroundings->ChaseAngle() : std::nullopt;
        camera->ChangeRotation(progress < 0.1f ? 25.0f : chase.value_or(VoyageSceneBuilder::CHASE_ANGLE_X),
                               VoyageSceneBuilder::CHASE_ANGLE_Y);
        camera->ChangeZoom(VoyageSceneBuilder::CHASE_ZOOM);
        camera->Chase(progress >= 0.1f);
    }
    for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i)
    {
        Step();
    }
}

void VoyageStage::Step()
{
    auto* water = Gameplay::LevelWater::Instance();
    const float before = water != nullptr ? water->WaveTime() : 0.0f;
    m_App.Frame(FRAME);
    // Before the game is active (its loading not yet done) the voyage loop does not drive the scene.
    if (water != nullptr && water->WaveTime() == before)
    {
        Gameplay::LevelEnvironment::Instance()->ManualUpdate();
    }
}

void VoyageStage::Strike()
{
    for (auto* emitter : m_App.Scene().FindObjectsOfType<Engine::ParticleEmitter>())
    {
        if (emitter->GetGameObject().GetName() == "Lightning" && emitter->IsPlaying())
        {
            emitter->Emit(emitter->m_BurstCount);
            emitter->Simulate(0.06f);
        }
    }
    // The bolt and its flash at once, as the next frame would show them.
    if (auto* sky = m_App.Scene().FindObjectOfType<Gameplay::VoyageSky>())
    {
        sky->Strike();
        Gameplay::LevelEnvironment::Instance()->SetHour(Gameplay::LevelEnvironment::Instance()->Hour());
    }
}

void VoyageStage::Look(float angle)
{
    if (auto* camera = m_App.Scene().FindObjectOfType<Brelto::Tidewake::Cameras::LevelCameraData>())
    {
        camera->Chase(false);
        camera->ChangeRotation(angle, camera->_AngleY());
        camera->Follow(0.0f);
    }
}

void VoyageStage::OpenSatellite(float progress)
{
    Game::GameManager::Instance()->OpenSatelite();
    if (auto* satelite = Gameplay::SateliteController::Instance())
    {
        satelite->ManualUpdate(progress);
    }
}

} // namespace Tidewake::App
