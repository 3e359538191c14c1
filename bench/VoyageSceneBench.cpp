#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/VoyageStage.h"
#include "engine/Core/Scene.h"
#include "engine/Input/Input.h"
#include "engine/Math/PerlinNoise.h"
#include "engine/Platform/FrameDriver.h"
#include "engine/Platform/PlatformError.h"
#include "engine/Render/Camera.h"
#include "engine/Render/DirectionalLight.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/Renderer.h"
#include "engine/Time/Time.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/UIRenderer.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

// The voyage scene against a bare baseline, side by side at 540 x 960 on the software rasterizer. Each
// reports its mean (the benchmark's time), its 90th percentile frame and its draw calls. Compare with
// `taskset -c 0,1 build/bench/tidewake_bench --benchmark_filter=Voyage540`.
namespace
{

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

std::unique_ptr<Engine::FrameDriver> MakeDriver(benchmark::State& state)
{
    Engine::WindowOptions options;
    options.m_Width = WIDTH;
    options.m_Height = HEIGHT;
    options.m_Headless = true;
    try
    {
        return std::make_unique<Engine::FrameDriver>(options);
    }
    catch (const Engine::PlatformError& error)
    {
        state.SkipWithError(error.what());
        return nullptr;
    }
}

// Times each frame (drawn and waited for), and reports the 90th percentile beside the mean.
template <typename Frame> void TimeFrames(benchmark::State& state, Engine::FrameDriver& driver, Frame&& frame)
{
    std::vector<double> milliseconds;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        frame();
        driver.Present();
        benchmark::DoNotOptimize(driver.ReadFramePixels().GetPixel(0, 0));
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (!milliseconds.empty())
    {
        std::sort(milliseconds.begin(), milliseconds.end());
        state.counters["p90_ms"] =
            milliseconds[static_cast<std::size_t>(0.9 * static_cast<double>(milliseconds.size() - 1))];
    }
}

// The floor of any voyage frame: a 65 x 65 sea grid rewritten with its normals and drawn with one lit
// shader, nothing else.
void BM_Voyage540BareSeaBaseline(benchmark::State& state)
{
    auto driver = MakeDriver(state);
    if (!driver)
    {
        return;
    }
    Engine::Scene scene;
    auto& cameraObject = scene.CreateGameObject("Camera");
    cameraObject.GetTransform().m_LocalPosition = glm::vec3(0.0f, 4.0f, -14.0f);
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.m_ClearFlags = Engine::CameraClearFlags::SolidColor;
    camera.LookAt(glm::vec3(0.0f, 1.0f, 0.0f));
    scene.CreateGameObject("Sun").AddComponent<Engine::DirectionalLight>();
    auto sea = Engine::MeshBuilder::Grid(128.0f, 128.0f, 64, 64);
    sea->MarkDynamic();
    const std::vector<glm::vec3> rest = sea->GetVertices();
    scene.CreateGameObject("Sea").AddComponent<Engine::MeshRenderer>(
        sea, Engine::Material::Create(Engine::ShaderType::Lit));
    scene.Activate();
    float time = 0.0f;
    std::vector<glm::vec3> waves = rest;
    TimeFrames(state, *driver,
               [&]
               {
                   time += 1.0f / 60.0f;
                   for (std::size_t i = 0; i < rest.size(); ++i)
                   {
                       const float n = Engine::PerlinNoise::Sample(0.09f * (rest[i].x + time),
                                                                   0.09f * (rest[i].z + time));
                       waves[i].y = 0.4f * std::sin(n * 6.2831853f);
                   }
                   sea->SetVertices(waves);
                   sea->RecalculateNormals();
                   driver->PollEvents(1.0f / 60.0f);
                   driver->Render(&scene);
               });
}
BENCHMARK(BM_Voyage540BareSeaBaseline)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// A full voyage frame of the real game: the sea rewritten, the sky, the boat and its sails, the departure
// harbour, the rain of a storm and the voyage screen drawn over it.
void BM_Voyage540FullSceneFrame(benchmark::State& state)
{
    auto driver = MakeDriver(state);
    if (!driver)
    {
        return;
    }
    const auto data = std::filesystem::temp_directory_path() / "tidewake-bench-voyage";
    std::filesystem::create_directories(data);
    Tidewake::App::GameOptions options;
    options.m_Headless = true;
    options.m_DataDir = data;
    options.m_AssetsDir = std::filesystem::path(TIDEWAKE_BINARY_DIR) / "assets";
    options.m_Width = WIDTH;
    options.m_Height = HEIGHT;
    Engine::Time::SetFixedFrameDelta(1.0f / 60.0f);
    {
        Tidewake::App::GameApp app(options);
        std::string error;
        if (app.Start(error) != Tidewake::App::GameApp::EXIT_OK)
        {
            state.SkipWithError(error.c_str());
            return;
        }
        Engine::UI::Canvas::SetScreenSize(glm::vec2(WIDTH, HEIGHT));
        Engine::UI::UIRenderer interfaces;
        driver->SetOverlay([&](glm::ivec2 size) { interfaces.Draw(app.Scene(), size); });
        Tidewake::App::VoyageStage stage(app);
        stage.Enter(false);
        std::string names;
        stage.Show(Tidewake::App::VoyageStage::FindWeather("Storm", names), 15.0f, 20.0f, 0.03f, 1.0f);
        TimeFrames(state, *driver,
                   [&]
                   {
                       stage.Step();
                       driver->PollEvents(1.0f / 60.0f);
                       driver->Render(&app.Scene());
                   });
        driver->SetOverlay(nullptr);
        app.Quit();
    }
    Engine::Time::SetFixedFrameDelta(std::nullopt);
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
}
BENCHMARK(BM_Voyage540FullSceneFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
