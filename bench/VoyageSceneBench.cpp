#include "app/CommandLine.h"
#include "app/ScreenStage.h"
#include "app/VoyageStage.h"
#include "bench/BenchSupport.h"
#include "engine/Core/Scene.h"
#include "engine/Input/Input.h"
#include "engine/Math/PerlinNoise.h"
#include "engine/Platform/FrameDriver.h"
#include "engine/Render/Camera.h"
#include "engine/Render/DirectionalLight.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/Renderer.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/UIRenderer.h"
#include "game/Interfaces/Destinations/DestinationElement.h"
#include "game/Interfaces/Destinations/DestinationElementButton.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

// The voyage scene against a bare baseline, side by side at 540 x 960 on the software rasterizer. Each
// reports its mean (the benchmark's time), its 90th percentile frame, its CPU time and its draw calls.
// Compare with `taskset -c 0,1 build/bench/tidewake_bench --benchmark_filter=Voyage540`.
namespace
{

constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

// Times each frame (drawn and waited for), and reports the mean, the 90th percentile, the CPU time of every
// thread of the process per frame and the draw calls of the 3D pass and of the interface.
template <typename Frame>
void TimeFrames(benchmark::State& state, Engine::FrameDriver& driver,
                const Engine::UI::UIRenderer* interfaces, Frame&& frame)
{
    BenchSupport::FrameTimes times;
    for (auto _ : state)
    {
        times.Start();
        frame();
        driver.Present();
        benchmark::DoNotOptimize(driver.ReadFramePixels().GetPixel(0, 0));
        times.Stop();
    }
    times.Report(state);
    state.counters["draws_3d"] = driver.GetRenderer().GetDrawCallCount();
    state.counters["draws_ui"] = interfaces != nullptr ? interfaces->DrawCallCount() : 0;
}

// The floor of any voyage frame: a 65 x 65 sea grid rewritten with its normals and drawn with one lit
// shader, nothing else.
void BM_Voyage540BareSeaBaseline(benchmark::State& state)
{
    auto driver = BenchSupport::OpenOffscreenTarget(state, WIDTH, HEIGHT);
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
    TimeFrames(state, *driver, nullptr,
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
// harbour, the rain of a storm and the voyage screen drawn over it. The voyage is started as a player
// starts it, through the hangar's buttons, on a saved game with a few boats.
void BM_Voyage540FullSceneFrame(benchmark::State& state)
{
    auto driver = BenchSupport::OpenOffscreenTarget(state, WIDTH, HEIGHT);
    if (!driver)
    {
        return;
    }
    const auto data = std::filesystem::temp_directory_path() / "tidewake-bench-voyage";
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    Engine::UI::UIRenderer interfaces;
    try
    {
        Tidewake::App::ScreenStage stage(*driver, data, std::filesystem::path(TIDEWAKE_BINARY_DIR) / "assets",
                                         "en");
        driver->SetOverlay([&](glm::ivec2 size) { interfaces.Draw(stage.Scene(), size); });
        stage.StartInHangar();
        stage.Play("tap PlayButton\nwait 1\nexpect-screen Destination\n");
        bool chosen = false;
        for (auto* row : stage.Scene().FindObjectsOfType<Brelto::Tidewake::Interfaces::DestinationElement>())
        {
            if (!chosen && !row->IsLocked() && row->m_DestinationUnlockButton.Get() != nullptr)
            {
                row->m_DestinationUnlockButton.Get()->ButtonClicked();
                chosen = true;
            }
        }
        stage.Play("wait 0.8\ntap OverviewButton\nwait 1\nexpect-screen Overview\ntap StartButton\nwait 2\n"
                   "expect-screen Level\n");
        std::string names;
        Tidewake::App::VoyageStage(stage.App())
            .Show(Tidewake::App::VoyageStage::FindWeather("Storm", names), 15.0f, 20.0f, 0.03f, 1.0f);
        // TIDEWAKE_BENCH_SHOT=FILE.png keeps the first frame measured (the same from run to run),
        // to look at what is timed.
        if (const char* shot = std::getenv("TIDEWAKE_BENCH_SHOT"))
        {
            driver->Render(&stage.Scene());
            driver->SaveScreenshot(shot);
        }
        TimeFrames(state, *driver, &interfaces,
                   [&]
                   {
                       stage.Frames(1);
                       driver->Render(&stage.Scene());
                   });
    }
    catch (const Tidewake::App::ScreenStage::Failure& failure)
    {
        state.SkipWithError(failure.what());
    }
    driver->SetOverlay(nullptr);
}
BENCHMARK(BM_Voyage540FullSceneFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
