// Whole frames at a phone's size (540 x 960) beside the bare baseline they are judged against: a 65 x 65 sea
// grid rewritten every frame and drawn with one lit shader into an offscreen target of the same size. Every
// frame waits for its pixels, so the figure is the frame's cost and not the time to queue it. Run it on two
// cores as a phone-class machine: `taskset -c 0,1 build/bench/tidewake_bench --benchmark_filter=Frame540`.
#include "app/GameApp.h"
#include "bench/BenchSupport.h"
#include "engine/Core/Scene.h"
#include "engine/Platform/FrameDriver.h"
#include "engine/Prefs/PreferenceStore.h"
#include "engine/Render/Camera.h"
#include "engine/Render/DirectionalLight.h"
#include "engine/Render/Material.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/MeshBuilder.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/Renderer.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/UIRenderer.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Interfaces/Kit/InterfaceManager.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace
{
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;
constexpr float FRAME = 1.0f / 60.0f;
// The fixed count makes the four benchmarks of this group time equally many frames. Of 120 sorted
// times p90 is index 107 (0.9 * 119 + 0.5 = 107.6, cut down) and p99 is index 118, next to the
// slowest at 119.
constexpr int MEASURED_FRAMES = 120;

// The pixels cannot be read back before the frame is drawn, so a call inside the timed span puts
// the drawing itself in the figure. DoNotOptimize keeps the compiler from dropping a value that
// nobody uses.
void WaitForPixels(Engine::FrameDriver& frame)
{
    benchmark::DoNotOptimize(frame.ReadFramePixels().GetPixel(WIDTH / 2, HEIGHT / 2));
}

void BM_Frame540BareSeaBaseline(benchmark::State& state)
{
    auto frame = BenchSupport::OpenOffscreenTarget(state, WIDTH, HEIGHT);
    if (!frame)
    {
        return;
    }
    Engine::Scene scene;
    auto& cameraObject = scene.CreateGameObject("Camera");
    cameraObject.GetTransform().m_LocalPosition = glm::vec3(0.0f, 6.0f, -20.0f);
    cameraObject.AddComponent<Engine::Camera>().LookAt(glm::vec3(0.0f, 0.0f, 10.0f));
    scene.CreateGameObject("Sun").AddComponent<Engine::DirectionalLight>();
    // 64 x 64 cells need 65 x 65 = 4225 vertices, 3.125 units apart over the 200 units.
    auto sea = Engine::MeshBuilder::Grid(200.0f, 200.0f, 64, 64);
    sea->MarkDynamic();
    // A copy of the flat grid, taken before the first wave. Each frame starts from it and assigns
    // the height instead of adding to it, so no error builds up over the frames.
    const std::vector<glm::vec3> rest = sea->GetVertices();
    scene.CreateGameObject("Sea").AddComponent<Engine::MeshRenderer>(
        sea, Engine::Material::Create(Engine::ShaderType::Lit));
    scene.Activate();
    BenchSupport::FrameTimes times;
    float time = 0.0f;
    for (auto _ : state)
    {
        // The clock starts before the waves are computed: moving the vertices on the processor
        // counts as part of the baseline's frame.
        times.Start();
        time += FRAME;
        std::vector<glm::vec3> waves = rest;
        for (glm::vec3& v : waves)
        {
            // Heights stay within 0.35 of the rest plane. At x = z = 0 in the first frame, time is
            // 1/60 and the height is 0.35 * sin(1/60) * cos(1/60), about 0.0058.
            v.y = 0.35f * std::sin(v.x * 0.4f + time) * std::cos(v.z * 0.3f + time);
        }
        sea->SetVertices(std::move(waves));
        // The lit shader shades by the normals, so they must follow the new vertices; otherwise
        // the moving sea would keep the light of the previous shape.
        sea->RecalculateNormals();
        frame->PollEvents(FRAME);
        frame->Render(&scene);
        frame->Present();
        WaitForPixels(*frame);
        times.Stop(state);
    }
    times.Report(state);
}
// With manual time the library takes its figure from SetIterationTime, which
// FrameTimes::Stop(state) calls, so every pass of the loop has to reach that call.
BENCHMARK(BM_Frame540BareSeaBaseline)
    ->UseManualTime()
    ->Iterations(MEASURED_FRAMES)
    ->Unit(benchmark::kMillisecond);

// The real game, drawn as the game's main loop draws it: logic, 3D pass, interface overlay.
class GameFrames
{
public:
    // Starts the game twice on one data folder: the first start prepares the save, the second is
    // the one that gets measured. On a failure the benchmark is already marked as skipped and
    // m_App stays null, which callers must check through Ready().
    explicit GameFrames(benchmark::State& state)
        : m_DataDir(std::filesystem::temp_directory_path() / "tidewake-bench-frames")
    {
        // A run that was cut short may have left its save here, and the game would then start from
        // another state.
        std::filesystem::remove_all(m_DataDir);
        m_Frame = BenchSupport::OpenOffscreenTarget(state, WIDTH, HEIGHT);
        if (!m_Frame)
        {
            return;
        }
        Tidewake::App::GameOptions options;
        options.m_Headless = true;
        options.m_FixedDeltaTime = FRAME;
        options.m_DataDir = m_DataDir;
        options.m_AssetsDir = std::filesystem::path(TIDEWAKE_BINARY_DIR) / "assets";
        std::string error;
        {
            // A player who accepted the terms on an earlier start and owns two boats: the loading screen
            // leads straight to the hangar and its row.
            Tidewake::App::GameApp first(options);
            if (first.Start(error) != Tidewake::App::GameApp::EXIT_OK)
            {
                state.SkipWithError(error.c_str());
                return;
            }
            using namespace Brelto::Tidewake;
            const auto& library = *Game::LibraryManager::Instance();
            auto* save = Data::SaveManager::Instance();
            save->_SavePlayerManager()->SetGTUVersion(library.m_GTUANDPPVersion);
            save->_SaveBoatManager()->AddBoat(library.m_BoatScriptableObjects[0]->Id());
            save->_SaveBoatManager()->AddBoat(library.m_BoatScriptableObjects[1]->Id());
            save->_SaveBoatManager()->SetBoatID(library.m_BoatScriptableObjects[0]->Id());
            save->_SaveBoatManager()->SetCurrentBoatID(0);
            // This app quits and is destroyed at the end of the block, before the second one is
            // made, because both use the same data folder and the same Instance() managers.
            first.Quit();
        }
        m_App = std::make_unique<Tidewake::App::GameApp>(options);
        if (m_App->Start(error) != Tidewake::App::GameApp::EXIT_OK)
        {
            state.SkipWithError(error.c_str());
            // Dropping the app makes Ready() false, so the benchmark returns before it touches a
            // game that did not start.
            m_App.reset();
            return;
        }
        m_Ui = std::make_unique<Engine::UI::UIRenderer>();
        // The callback looks up m_Ui and m_App through `this` at every draw, so it must be removed
        // before either of them is destroyed.
        m_Frame->SetOverlay([this](glm::ivec2 size) { m_Ui->Draw(m_App->Scene(), size); });
        Run(4.0f);
    }
    // Undoes the constructor in reverse: the overlay first, since it calls into the next two, then
    // the interface renderer, the app and the target. The target is null when it could not be
    // opened, hence the check. The folder goes last, after the app that uses it.
    ~GameFrames()
    {
        if (m_Frame)
        {
            m_Frame->SetOverlay(nullptr);
        }
        m_Ui.reset();
        m_App.reset();
        m_Frame.reset();
        Engine::Preferences::Install(nullptr);
        std::filesystem::remove_all(m_DataDir);
    }

    bool Ready() const { return m_App != nullptr; }
    Brelto::Tidewake::Data::CanvasType Screen() const
    {
        return Brelto::Tidewake::Interfaces::InterfaceManager::Instance()->CurrentCanvasType();
    }
    void Step()
    {
        m_Frame->PollEvents(FRAME);
        // Set before the logic runs, so that the interface is laid out in this frame for the size
        // it is then drawn at.
        Engine::UI::Canvas::SetScreenSize(glm::vec2(m_Frame->GetFramebufferSize()));
        m_App->Frame(FRAME);
        m_Frame->Render(&m_App->Scene());
        m_Frame->Present();
        WaitForPixels(*m_Frame);
    }
    void Run(float seconds)
    {
        // The cast cuts down, and FRAME as a float is a hair above 1/60, so 4 seconds give 239
        // steps and 2 seconds give 119.
        for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i)
        {
            Step();
        }
    }
    // Callers pass __func__ as `name`, so a screenshot of the hangar ends in
    // "-BM_Frame540Hangar.png". The screenshot and the draw counts come after the loop and cost no
    // timed frame.
    void Measure(benchmark::State& state, const char* name)
    {
        BenchSupport::FrameTimes times;
        for (auto _ : state)
        {
            times.Start();
            Step();
            times.Stop(state);
        }
        times.Report(state);
        // TIDEWAKE_BENCH_SHOT=PREFIX keeps the last measured frame of each screen, to look at what was timed.
        if (const char* shot = std::getenv("TIDEWAKE_BENCH_SHOT"))
        {
            m_Frame->SaveScreenshot(std::string(shot) + "-" + name + ".png");
        }
        state.counters["draws_3d"] = m_Frame->GetRenderer().GetDrawCallCount();
        state.counters["draws_ui"] = m_Ui->DrawCallCount();
    }

private:
    std::filesystem::path m_DataDir;
    std::unique_ptr<Engine::FrameDriver> m_Frame;
    std::unique_ptr<Tidewake::App::GameApp> m_App;
    std::unique_ptr<Engine::UI::UIRenderer> m_Ui;
};

void BM_Frame540Hangar(benchmark::State& state)
{
    GameFrames game(state);
    if (!game.Ready())
    {
        return;
    }
    // Without this check a game stuck on another screen would still give a figure, under the
    // hangar's name.
    if (game.Screen() != Brelto::Tidewake::Data::CanvasType::Hangar)
    {
        state.SkipWithError("the game did not reach the hangar");
        return;
    }
    game.Measure(state, __func__);
}
BENCHMARK(BM_Frame540Hangar)->UseManualTime()->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);

void BM_Frame540Voyage(benchmark::State& state)
{
    GameFrames game(state);
    if (!game.Ready())
    {
        return;
    }
    using namespace Brelto::Tidewake;
    const auto& journeys = Game::LibraryManager::Instance()->m_JourneyScriptableObjects;
    // Both ends of the first journey are set before GoToLevel, which starts the voyage between
    // them.
    Gameplay::LevelDestination::SetDepartureID(journeys.front()->FirstIndex());
    Gameplay::LevelDestination::SetDestinationID(journeys.front()->LastIndex());
    Game::GameManager::Instance()->GoToLevel();
    // The change of screen happens in these untimed frames, so its loading work stays out of the
    // measured ones.
    game.Run(2.0f);
    if (game.Screen() != Data::CanvasType::Level)
    {
        state.SkipWithError("the game did not reach the voyage");
        return;
    }
    game.Measure(state, __func__);
}
BENCHMARK(BM_Frame540Voyage)->UseManualTime()->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);

void BM_Frame540Labels(benchmark::State& state)
{
    auto frame = BenchSupport::OpenOffscreenTarget(state, WIDTH, HEIGHT);
    if (!frame)
    {
        return;
    }
    Engine::UI::UIRenderer renderer;
    Engine::Scene scene;
    // Set before the labels are built and activated; once is enough, as the target keeps its size.
    Engine::UI::Canvas::SetScreenSize({static_cast<float>(WIDTH), static_cast<float>(HEIGHT)});
    BenchSupport::BuildLabels(scene);
    frame->SetOverlay([&](glm::ivec2 size) { renderer.Draw(scene, size); });
    BenchSupport::FrameTimes times;
    for (auto _ : state)
    {
        times.Start();
        frame->PollEvents(FRAME);
        // There is no 3D scene here: the labels are drawn by the overlay, so the figure is mostly
        // the interface's.
        frame->Render(nullptr);
        frame->Present();
        WaitForPixels(*frame);
        times.Stop(state);
    }
    times.Report(state);
    state.counters["draws_ui"] = renderer.DrawCallCount();
    // The callback refers to the local renderer and scene, which are destroyed before `frame`, so
    // it is taken off while they still exist.
    frame->SetOverlay(nullptr);
}
BENCHMARK(BM_Frame540Labels)->UseManualTime()->Iterations(MEASURED_FRAMES)->Unit(benchmark::kMillisecond);

} // namespace
