// Figures of whole processes, measured from outside: how soon the first frame shows after the game is
// started, how soon the process is gone after its last frame, whether the loading screen keeps its designed
// time, and the peak memory of a voyage beside a bare SDL + GLES program that only opens the same target.
#include "app/GameApp.h"
#include "engine/Platform/FrameDriver.h"
#include "engine/Platform/PlatformError.h"
#include "engine/Prefs/PreferenceStore.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/UIRenderer.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Interfaces/Loading/LoadingCanvas.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

// POSIX leaves it to the program to declare this variable; Spawn copies the parent's environment
// from it.
extern char** environ;

namespace
{
const std::filesystem::path BINARY_DIR(TIDEWAKE_BINARY_DIR);
// Does two jobs: its presence registers the child benchmarks, and its value is the path of the
// file ReportPeak writes.
constexpr const char* CHILD_VARIABLE = "TIDEWAKE_BENCH_CHILD";

// These times are subtracted from the ones in the game's frame log, so both processes must read
// the same clock. On Linux steady_clock is the monotonic clock, which all processes share.
double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Finished
{
    // Stays -1 when the process could not be started or was ended by a signal, so callers test for
    // 0 alone.
    int m_Status = -1;
    double m_EndTime = 0.0;
};

// Starts `arguments[0]` with `extraEnvironment` added and waits for it.
Finished Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment,
               double* startTime)
{
    // The extra entries come first because glibc's getenv returns the first match: a value given
    // here wins over one of the same name inherited from the shell.
    std::vector<std::string> environment(extraEnvironment);
    for (char** entry = environ; *entry != nullptr; ++entry)
    {
        environment.emplace_back(*entry);
    }
    // argv and envp hold pointers into the strings of `arguments` and `environment`, so neither
    // vector may change from here until the process is started. The casts only satisfy the C
    // signature.
    std::vector<char*> argv;
    for (const auto& argument : arguments)
    {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    // posix_spawn finds the end of both arrays by a null pointer.
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& entry : environment)
    {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's output is thrown away so that it does not mix with this benchmark's report;
    // results come back through files.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Finished finished;
    pid_t pid = 0;
    *startTime = Now();
    // The path is used as given, without a search in PATH. The call returns 0 on success and an
    // error number otherwise, and `pid` holds a process to wait for only in the first case.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0)
    {
        int status = 0;
        waitpid(pid, &status, 0);
        // Read as soon as waitpid returns, so the time includes the process's own teardown, which
        // exit_ms is meant to show.
        finished.m_EndTime = Now();
        finished.m_Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return finished;
}

// Empties the folder as well as creating it, so that a report or save left by an earlier run
// cannot be taken for a new one.
std::filesystem::path FreshFolder(const char* name)
{
    const auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// A second start of the game (terms accepted on the first) at the phone's reference size: the loading
// screen leads straight to the hangar; the frame log tells when each frame was shown and in which state.
void BM_StartFirstFrameLoadingAndExit(benchmark::State& state)
{
    const auto folder = FreshFolder("tidewake-bench-start");
    const std::string game = (BINARY_DIR / "tidewake").string();
    // The stream is a temporary and closes at the end of the statement, so the script is complete
    // on disk before the game reads it.
    std::ofstream(folder / "accept.txt") << "wait 2.5\ntap AcceptGTUButton\nwait 1\nquit\n";
    std::ofstream(folder / "start.txt") << "wait 3\nquit\n";
    double ignored = 0.0;
    // This start is not measured. It leaves the accepted terms in the data folder that the
    // measured starts share.
    if (Spawn({game, "--headless", "--data-dir", (folder / "data").string(), "--script",
               (folder / "accept.txt").string()},
              {}, &ignored)
            .m_Status != 0)
    {
        state.SkipWithError("the first start did not pass the terms");
        return;
    }
    // The designed length comes from a default LoadingCanvas, so the value to compare loading_s
    // with follows the code when its delay or duration changes.
    const double designed = []
    {
        const Brelto::Tidewake::Interfaces::LoadingCanvas loading;
        return static_cast<double>(loading.m_Delay + loading.m_Duration);
    }();
    std::vector<double> firstFrame;
    std::vector<double> exitAfterLastFrame;
    std::vector<double> loadingLength;
    double slowestLoadingFrame = 0.0;
    for (auto _ : state)
    {
        const auto log = folder / "frames.txt";
        double start = 0.0;
        const Finished finished = Spawn({game, "--headless", "--data-dir", (folder / "data").string(),
                                         "--script", (folder / "start.txt").string()},
                                        {"TIDEWAKE_FRAME_LOG=" + log.string()}, &start);
        std::ifstream lines(log);
        std::vector<std::pair<double, int>> frames;
        double time = 0.0;
        int gameState = 0;
        // Each entry is a time in seconds and a state number; reading stops at the end or at the
        // first pair that does not parse.
        while (lines >> time >> gameState)
        {
            frames.emplace_back(time, gameState);
        }
        if (finished.m_Status != 0 || frames.empty())
        {
            state.SkipWithError("the game did not run");
            break;
        }
        // Must match the number the game writes in its log for the loading state, or no loading
        // time is found and the two loading counters stay 0.
        constexpr int LOADING = 5;
        firstFrame.push_back((frames.front().first - start) * 1000.0);
        exitAfterLastFrame.push_back((finished.m_EndTime - frames.back().first) * 1000.0);
        // A gap between two frames belongs to the state of the earlier one. With states 5, 5, 2 at
        // 0.00, 0.02 and 0.05 s, the loading frames took 20 and 30 ms and the loading lasted 0.05
        // s, counted from the first frame shown.
        for (std::size_t i = 1; i < frames.size(); ++i)
        {
            if (frames[i - 1].second == LOADING)
            {
                slowestLoadingFrame =
                    std::max(slowestLoadingFrame, (frames[i].first - frames[i - 1].first) * 1000.0);
            }
            if (frames[i - 1].second == LOADING && frames[i].second != LOADING)
            {
                loadingLength.push_back(frames[i].first - frames.front().first);
            }
        }
    }
    // Takes a copy, so sorting leaves the caller's order alone. Five runs give the third value, an
    // even count the upper of the middle two, and no values give 0.
    const auto median = [](std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        return values.empty() ? 0.0 : values[values.size() / 2];
    };
    state.counters["first_frame_ms"] = median(firstFrame);
    state.counters["exit_ms"] = median(exitAfterLastFrame);
    state.counters["loading_s"] = median(loadingLength);
    state.counters["loading_designed_s"] = designed;
    state.counters["loading_slowest_frame_ms"] = slowestLoadingFrame;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartFirstFrameLoadingAndExit)->Iterations(5)->Unit(benchmark::kMillisecond);

// The peak resident memory of three seconds of a voyage at 1080 x 1920, and of a program that only opens
// the same offscreen target and clears it, both run as children of this benchmark from the same binary.
void BM_PeakMemoryVoyage1080x1920(benchmark::State& state)
{
    // On Linux this link names the running binary, so the children are the same program whatever
    // the working directory.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    double ignored = 0.0;
    double voyage = 0.0;
    double bare = 0.0;
    const auto folder = FreshFolder("tidewake-bench-peak");
    // Runs one child benchmark in a new process, since a peak never goes down again and two
    // measurements in one process would mix. A failed child or a missing report gives 0, which the
    // loop below treats as a failure.
    const auto peakOf = [&](const char* child)
    {
        const auto report = folder / child;
        // Iterations(1) makes the full name "ChildVoyage/iterations:1", so the pattern
        // "^ChildVoyage/" picks that one benchmark.
        const Finished finished = Spawn({self, std::string("--benchmark_filter=^") + child + "/"},
                                        {std::string(CHILD_VARIABLE) + "=" + report.string()}, &ignored);
        double peak = 0.0;
        std::ifstream(report) >> peak;
        return finished.m_Status == 0 ? peak : 0.0;
    };
    for (auto _ : state)
    {
        voyage = peakOf("ChildVoyage");
        bare = peakOf("ChildBareTarget");
        if (voyage <= 0.0 || bare <= 0.0)
        {
            state.SkipWithError("a child run failed");
            return;
        }
    }
    std::filesystem::remove_all(folder);
    state.counters["voyage_peak_MiB"] = voyage;
    state.counters["bare_target_peak_MiB"] = bare;
    // Both children open the same target, so the difference leaves out what the driver and the
    // target cost by themselves.
    state.counters["game_above_bare_MiB"] = voyage - bare;
}
BENCHMARK(BM_PeakMemoryVoyage1080x1920)->Iterations(1)->Unit(benchmark::kMillisecond);

std::unique_ptr<Engine::FrameDriver> OpenPhoneTarget()
{
    Engine::WindowOptions options;
    options.m_Width = 1080;
    options.m_Height = 1920;
    options.m_Headless = true;
    return std::make_unique<Engine::FrameDriver>(options);
}

// The child's own peak resident size (VmHWM: the high-water mark of this program's memory since its exec,
// not of the process it was started from), written to the file its parent named.
void ReportPeak()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
    {
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a prefix test.
        if (line.rfind("VmHWM:", 0) == 0)
        {
            // substr(6) cuts off "VmHWM:"; stod skips the blanks and stops before "kB". A line
            // with 204800 kB is written as 200 MiB.
            std::ofstream(std::getenv(CHILD_VARIABLE)) << std::stod(line.substr(6)) / 1024.0 << "\n";
        }
    }
}

void ChildBareTarget(benchmark::State& state)
{
    auto frame = OpenPhoneTarget();
    for (auto _ : state)
    {
        for (int i = 0; i < 60; ++i)
        {
            frame->PollEvents(1.0f / 60.0f);
            frame->Render(nullptr);
            frame->Present();
        }
        // Reading a pixel makes sure that the frames were really drawn before the peak is taken.
        benchmark::DoNotOptimize(frame->ReadFramePixels().GetPixel(0, 0));
    }
    ReportPeak();
}

void ChildVoyage(benchmark::State& state)
{
    using namespace Brelto::Tidewake;
    const auto folder = FreshFolder("tidewake-bench-memory");
    auto frame = OpenPhoneTarget();
    Tidewake::App::GameOptions options;
    options.m_Headless = true;
    options.m_FixedDeltaTime = 1.0f / 60.0f;
    options.m_DataDir = folder;
    options.m_AssetsDir = BINARY_DIR / "assets";
    Tidewake::App::GameApp app(options);
    std::string error;
    if (app.Start(error) != Tidewake::App::GameApp::EXIT_OK)
    {
        state.SkipWithError(error.c_str());
        return;
    }
    // Accepts the current terms before the frames below run, so that the game gets past the
    // loading screen without a tap.
    Data::SaveManager::Instance()->_SavePlayerManager()->SetGTUVersion(
        Game::LibraryManager::Instance()->m_GTUANDPPVersion);
    Engine::UI::UIRenderer ui;
    frame->SetOverlay([&](glm::ivec2 size) { ui.Draw(app.Scene(), size); });
    const auto run = [&](float seconds)
    {
        // Counts game time, not time on the clock: 3 seconds are 180 steps of 1/60 s, however long
        // they take to draw.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i)
        {
            frame->PollEvents(1.0f / 60.0f);
            Engine::UI::Canvas::SetScreenSize(glm::vec2(frame->GetFramebufferSize()));
            app.Frame(1.0f / 60.0f);
            frame->Render(&app.Scene());
            frame->Present();
        }
    };
    for (auto _ : state)
    {
        // Takes the game through its loading before the voyage begins. The peak covers this part
        // too, as it counts from the start of the process.
        run(3.0f);
        const auto& journeys = Game::LibraryManager::Instance()->m_JourneyScriptableObjects;
        Gameplay::LevelDestination::SetDepartureID(journeys.front()->FirstIndex());
        Gameplay::LevelDestination::SetDestinationID(journeys.front()->LastIndex());
        Game::GameManager::Instance()->GoToLevel();
        run(3.0f);
    }
    ReportPeak();
    // The callback uses `ui` and `app`, so it goes before the app quits and before both are
    // destroyed ahead of `frame`.
    frame->SetOverlay(nullptr);
    app.Quit();
    Engine::Preferences::Install(nullptr);
    std::filesystem::remove_all(folder);
}

// The children run only when the memory benchmark starts them.
const bool CHILDREN_REGISTERED = []
{
    // Runs while the program's globals are set up, before the benchmark library picks what to run,
    // so the names exist in time for the filter. They must stay equal to the ones passed to
    // peakOf.
    if (std::getenv(CHILD_VARIABLE) != nullptr)
    {
        benchmark::RegisterBenchmark("ChildBareTarget", ChildBareTarget)->Iterations(1);
        benchmark::RegisterBenchmark("ChildVoyage", ChildVoyage)->Iterations(1);
    }
    return true;
}();
} // namespace
