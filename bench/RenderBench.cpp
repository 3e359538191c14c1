/*
 * Times the sea mesh being rewritten on the CPU, a whole headless frame that includes the same
 * rewrite, and the saving of a screenshot. Scenes, meshes and the driver are built before each
 * timing loop, so only the loop bodies are measured. The two benchmarks that need a driver get it
 * from MakeDriver, which marks the run as skipped and returns null when the platform refuses, so
 * they must test the pointer before going on.
 */
#include "engine/Core/Scene.h"
#include "engine/Platform/FrameDriver.h"
#include "engine/Platform/PlatformError.h"
#include "engine/Render/Camera.h"
#include "engine/Render/DirectionalLight.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/RenderSettings.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <filesystem>
#include <memory>

namespace
{

// The voyage sea: a 65 x 65 grid whose heights and normals are rewritten each frame.
void RewriteSea(Engine::Mesh& sea, const std::vector<glm::vec3>& rest, float time)
{
    // Each frame starts from a copy of the rest positions, so x and z never drift; only y is
    // replaced. The copy is then moved into the mesh.
    std::vector<glm::vec3> waves = rest;
    for (glm::vec3& v : waves)
    {
        // Sine and cosine stay within -1 to 1, so heights stay within 0.35 of zero. At x = 0, z =
        // 0 and time = 0.785 both are about 0.707, which gives about 0.175.
        v.y = 0.35f * std::sin(v.x * 0.4f + time) * std::cos(v.z * 0.3f + time);
    }
    sea.SetVertices(std::move(waves));
    // Normals depend on the heights, so they are recalculated only after the new vertices are set.
    sea.RecalculateNormals();
}

void BM_SeaRewriteOnTheCpu(benchmark::State& state)
{
    // 64 by 64 cells have 65 by 65 corners, so each rewrite covers 4225 vertices.
    auto sea = Engine::MeshBuilder::Grid(200.0f, 200.0f, 64, 64);
    const std::vector<glm::vec3> rest = sea->GetVertices();
    float time = 0.0f;
    for (auto _ : state)
    {
        RewriteSea(*sea, rest, time += 0.016f);
        benchmark::DoNotOptimize(sea->GetNormals().data());
    }
}
BENCHMARK(BM_SeaRewriteOnTheCpu);

std::unique_ptr<Engine::FrameDriver> MakeDriver(benchmark::State& state, Engine::Input& input)
{
    Engine::WindowOptions options;
    options.m_Width = 1080;
    options.m_Height = 1920;
    options.m_Headless = true;
    try
    {
        return std::make_unique<Engine::FrameDriver>(options, input);
    }
    catch (const Engine::PlatformError& error)
    {
        // Only a PlatformError becomes a skipped benchmark; other exceptions pass through to the
        // caller.
        state.SkipWithError(error.what());
        return nullptr;
    }
}

// One full headless frame at phone resolution on the software rasterizer: sky, sea rewritten and uploaded,
// a boat of three parts, fog.
void BM_HeadlessVoyageFrame1080x1920(benchmark::State& state)
{
    Engine::Input input;
    auto driver = MakeDriver(state, input);
    if (!driver)
    {
        return;
    }
    Engine::Scene scene;
    auto& cameraObject = scene.CreateGameObject("Camera");
    cameraObject.GetTransform().m_LocalPosition = glm::vec3(0.0f, 4.0f, -14.0f);
    cameraObject.AddComponent<Engine::Camera>().LookAt(glm::vec3(0.0f, 1.0f, 0.0f));
    auto& settings = scene.CreateGameObject("Settings").AddComponent<Engine::RenderSettings>();
    settings.m_Fog = true;
    scene.CreateGameObject("Sun").AddComponent<Engine::DirectionalLight>();
    auto sea = Engine::MeshBuilder::Grid(200.0f, 200.0f, 64, 64);
    sea->MarkDynamic();
    const std::vector<glm::vec3> rest = sea->GetVertices();
    scene.CreateGameObject("Sea").AddComponent<Engine::MeshRenderer>(
        sea, Engine::Material::Create(Engine::ShaderType::Water));
    auto& hull = scene.CreateGameObject("Hull");
    hull.AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Box(glm::vec3(1.4f, 0.6f, 4.0f)), nullptr);
    scene.CreateGameObject("Mast", &hull)
        .AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Cylinder(0.06f, 4.5f, 8), nullptr);
    scene.CreateGameObject("Sail", &hull)
        .AddComponent<Engine::MeshRenderer>(Engine::MeshBuilder::Quad(1.6f, 4.0f), nullptr);
    scene.Activate();
    float time = 0.0f;
    for (auto _ : state)
    {
        // Time advances before the rewrite, so the first frame shows the sea at 0.016. The same
        // step is given to PollEvents.
        RewriteSea(*sea, rest, time += 0.016f);
        driver->PollEvents(0.016f);
        driver->Render(&scene);
        driver->Present();
        // Wait for the frame so the figure is the real cost, not the queueing.
        benchmark::DoNotOptimize(driver->ReadFramePixels().GetPixel(0, 0));
    }
}
BENCHMARK(BM_HeadlessVoyageFrame1080x1920)->Unit(benchmark::kMillisecond);

void BM_Screenshot1080x1920(benchmark::State& state)
{
    Engine::Input input;
    auto driver = MakeDriver(state, input);
    if (!driver)
    {
        return;
    }
    // One frame is rendered before the loop so that there is a picture to save, and the loop then
    // times the saving alone.
    driver->Render(nullptr);
    const auto path = std::filesystem::temp_directory_path() / "tidewake-bench-shot.png";
    for (auto _ : state)
    {
        driver->SaveScreenshot(path.string());
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_Screenshot1080x1920)->Unit(benchmark::kMillisecond);

} // namespace
