#include "app/SceneCommand.h"

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "engine/Core/Scene.h"
#include "engine/Platform/FrameDriver.h"
#include "engine/Platform/PlatformError.h"
#include "engine/Render/ParticleEmitter.h"
#include "engine/Time/Time.h"
#include "game/Cameras/LevelCameraData.h"
#include "game/Game/GameManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/LevelEnvironment.h"
#include "game/Gameplay/LevelHarborController.h"
#include "game/Gameplay/LevelStartAnimation.h"
#include "game/Gameplay/LevelWater.h"
#include "game/Gameplay/SateliteController.h"
#include "game/Interfaces/FrontSailElement.h"
#include "game/Interfaces/MainSailElement.h"

#include <charconv>
#include <cmath>
#include <iostream>

namespace Tidewake::App
{

namespace
{
namespace Gameplay = Brelto::Tidewake::Gameplay;
namespace Game = Brelto::Tidewake::Game;

constexpr const char* USAGE = "usage: tidewake scene --weather NAME --hour H [--wind KNOTS] [--progress P] "
                              "[--satellite] [--size WxH] [--data-dir DIR] [--assets DIR] --out FILE.png\n";

std::optional<float> Number(const std::optional<std::string>& text)
{
    if (!text)
    {
        return std::nullopt;
    }
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size() || !std::isfinite(value))
    {
        return std::nullopt;
    }
    return value;
}

int Refuse(const std::string& message)
{
    std::cerr << "tidewake scene: " << message << "\n" << USAGE;
    return 2;
}

std::shared_ptr<const Gameplay::WeatherScriptableObject>
FindWeather(const Game::LibraryManager& library, const std::string& name, std::string& names)
{
    for (const auto& weather : library.m_WeatherScriptableObjects)
    {
        names += (names.empty() ? "" : ", ") + weather->Name();
        if (weather->Name() == name || weather->Name() == "Weather_" + name)
        {
            return weather;
        }
    }
    return nullptr;
}
} // namespace

int RunSceneCommand(const std::vector<std::string>& args)
{
    const OptionReader options(args);
    if (auto unknown = options.Unknown(
            {"--weather", "--hour", "--wind", "--progress", "--size", "--out", "--data-dir", "--assets"},
            {"--satellite"}))
    {
        return Refuse("unknown option \"" + *unknown + "\"");
    }
    const auto weatherName = options.Value("--weather");
    const auto out = options.Value("--out");
    const auto hour = Number(options.Value("--hour"));
    if (!weatherName || weatherName->empty())
    {
        return Refuse("--weather NAME is required");
    }
    if (!out || out->empty())
    {
        return Refuse("--out FILE.png is required");
    }
    if (!hour || *hour < 0.0f || *hour >= 24.0f)
    {
        return Refuse("--hour needs an hour of the day from 0 to 23.99, not \"" +
                      options.Value("--hour").value_or("") + "\"");
    }
    const auto wind = options.Value("--wind") ? Number(options.Value("--wind")) : std::optional<float>(-1.0f);
    if (!wind || (options.Value("--wind") && *wind < 0.0f))
    {
        return Refuse("--wind needs a wind speed in knots, 0 or more");
    }
    const auto progress =
        options.Value("--progress") ? Number(options.Value("--progress")) : std::optional<float>(0.3f);
    if (!progress || *progress < 0.0f || *progress > 1.0f)
    {
        return Refuse("--progress needs a share of the voyage from 0 to 1");
    }
    int width = 540;
    int height = 960;
    if (const auto size = options.Value("--size"))
    {
        const auto x = size->find('x');
        const auto w = x == std::string::npos ? std::nullopt : Number(size->substr(0, x));
        const auto h = x == std::string::npos ? std::nullopt : Number(size->substr(x + 1));
        if (!w || !h || *w < 64.0f || *h < 64.0f || *w > 8192.0f || *h > 8192.0f)
        {
            return Refuse("--size needs WIDTHxHEIGHT in pixels (64 to 8192), not \"" + *size + "\"");
        }
        width = static_cast<int>(*w);
        height = static_cast<int>(*h);
    }

    GameOptions gameOptions;
    gameOptions.m_Headless = true;
    gameOptions.m_DataDir = options.Value("--data-dir").value_or("");
    gameOptions.m_AssetsDir = options.Value("--assets").value_or("");
    gameOptions.m_Width = width;
    gameOptions.m_Height = height;
    try
    {
        Engine::WindowOptions window;
        window.m_Width = width;
        window.m_Height = height;
        window.m_Headless = true;
        Engine::FrameDriver frame(window);
        GameApp app(gameOptions);
        std::string error;
        if (const int status = app.Start(error); status != GameApp::EXIT_OK)
        {
            std::cerr << "tidewake scene: " << error << "\n";
            return status;
        }
        const Game::LibraryManager& library = *Game::LibraryManager::Instance();
        std::string names;
        const auto weather = FindWeather(library, *weatherName, names);
        if (!weather)
        {
            app.Quit();
            return Refuse("no weather preset \"" + *weatherName + "\"; the presets are " + names);
        }

        // A voyage from the boat's harbour along its first journey, run past the departure's camera move.
        if (!library.m_JourneyScriptableObjects.empty())
        {
            // The satellite view shows off the longest route; the sea, the first one.
            auto chosen = library.m_JourneyScriptableObjects.front();
            for (const auto& candidate : library.m_JourneyScriptableObjects)
            {
                if (options.Flag("--satellite") && candidate->JourneyDistance() > chosen->JourneyDistance())
                {
                    chosen = candidate;
                }
            }
            const auto& journey = *chosen;
            Gameplay::LevelDestination::SetDepartureID(journey.FirstIndex());
            Gameplay::LevelDestination::SetDestinationID(journey.LastIndex());
        }
        Engine::Time::SetFixedFrameDelta(1.0f / 30.0f);
        Game::GameManager::Instance()->StateChanged(Brelto::Tidewake::Data::StateType::Level);
        auto& scene = app.Scene();
        // The departure's camera move never ends, so the voyage stays still: no clock, no section change
        // takes the chosen look away, and the camera stays where this command puts it.
        if (auto* start = scene.FindObjectOfType<Gameplay::LevelStartAnimation>())
        {
            start->StopAllRoutines();
        }
        if (auto* harbours = scene.FindObjectOfType<Gameplay::LevelHarborController>())
        {
            harbours->ManualUpdate(*progress);
        }

        // The sections of the day begin at 06:00, 12:00, 18:00 and 00:00; an hour shows the look that far
        // into its section's transition, a quarter of the way already at its first hour (dawn, dusk).
        const float sinceSix = std::fmod(*hour - 6.0f + 24.0f, 24.0f);
        const int section = static_cast<int>(sinceSix / 6.0f);
        const float t = std::min(1.0f, (sinceSix - 6.0f * static_cast<float>(section)) / 6.0f * 1.5f + 0.25f);
        const auto& presets = library.m_WeatherWaterScriptableObjects;
        const float windPower =
            *wind >= 0.0f ? *wind : 0.5f * (weather->PowerMinRatio() + weather->PowerMaxRatio()) * 30.0f;
        const auto water =
            presets.empty()
                ? nullptr
                : presets[Gameplay::LevelEnvironment::SeaPresetIndex(
                      static_cast<int>(windPower), library.m_WeatherWaterThresholds, presets.size())];
        auto* environment = Gameplay::LevelEnvironment::Instance();
        environment->ShowSection(section, weather, weather, water, water, t, section == 0);

        if (auto* camera = scene.FindObjectOfType<Brelto::Tidewake::Cameras::LevelCameraData>())
        {
            camera->ChangeRotation(*progress < 0.1f ? 200.0f : 160.0f, 12.0f);
            camera->ChangeZoom(48.0f);
        }
        // Sails set on a reach, then a few seconds of weather, so the rain falls through the view.
        Brelto::Tidewake::Interfaces::MainSailElement::OnMainSailSliderChanged.Invoke(0.9f);
        Brelto::Tidewake::Interfaces::FrontSailElement::OnFrontSailSliderChanged.Invoke(0.9f);
        Brelto::Tidewake::Interfaces::MainSailElement::OnMainSailAngleChanged.Invoke(-60.0f);
        Brelto::Tidewake::Interfaces::FrontSailElement::OnFrontSailAngleChanged.Invoke(-65.0f);
        for (int i = 0; i < 60; ++i)
        {
            app.Frame(1.0f / 30.0f);
            environment->ManualUpdate();
        }
        if (weather->IsThunder())
        {
            for (auto* emitter : scene.FindObjectsOfType<Engine::ParticleEmitter>())
            {
                if (emitter->GetGameObject().GetName() == "Lightning")
                {
                    emitter->Emit(emitter->m_BurstCount);
                    emitter->Simulate(0.06f);
                }
            }
        }
        if (options.Flag("--satellite"))
        {
            // The route on the globe with the boat's badge at the voyage's progress.
            Game::GameManager::Instance()->OpenSatelite();
            if (auto* satelite = Gameplay::SateliteController::Instance())
            {
                satelite->ManualUpdate(*progress);
            }
        }
        frame.Render(&scene);
        if (!frame.SaveScreenshot(*out, &error))
        {
            std::cerr << "tidewake scene: " << error << "\n";
            app.Quit();
            return 1;
        }
        Engine::Time::SetFixedFrameDelta(std::nullopt);
        app.Quit();
        std::cout << *out << "\n";
    }
    catch (const Engine::PlatformError& error)
    {
        std::cerr << "tidewake scene: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace Tidewake::App
