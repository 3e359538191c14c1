/*
 * Measures how long the game takes to simulate one in-game day of sailing. A headless GameApp
 * starts on an emptied temporary folder and the longest journey is chosen; each iteration then
 * enters the Level state, sets the sails, steps a day's frames and returns to the Hangar. The
 * managers are reached through static instances, so the app must have started before they are
 * used.
 */
#include "app/GameApp.h"
#include "engine/Prefs/PreferenceStore.h"
#include "game/Data/SaveManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Interfaces/Voyage/MainSailElement.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace
{
constexpr float FRAME = 1.0f / 60.0f;

// One in-game voyage day sailed headless with the real managers at a fixed 1/60 s frame delta.
void BM_VoyageDay(benchmark::State& state)
{
    const auto dataDir = std::filesystem::temp_directory_path() / "tidewake-bench-voyage";
    // Files left by a run that stopped early would otherwise carry over into this one.
    std::filesystem::remove_all(dataDir);
    Tidewake::App::GameOptions options;
    options.m_Headless = true;
    options.m_FixedDeltaTime = FRAME;
    options.m_DataDir = dataDir;
    options.m_AssetsDir = std::filesystem::path(TIDEWAKE_BINARY_DIR) / "assets";
    Tidewake::App::GameApp app(options);
    std::string error;
    if (app.Start(error) != Tidewake::App::GameApp::EXIT_OK)
    {
        state.SkipWithError(error.c_str());
        return;
    }
    app.Frame(FRAME);
    using namespace Brelto::Tidewake;
    const auto& library = *Game::LibraryManager::Instance();
    // The longest journey, so that a day never reaches the arrival.
    const Journeys::JourneyScriptableObject* longest = nullptr;
    for (const auto& journey : library.m_JourneyScriptableObjects)
    {
        // The strict comparison keeps the first of several equally long journeys.
        if (longest == nullptr || journey->m_JourneyDistance > longest->m_JourneyDistance)
        {
            longest = journey.get();
        }
    }
    Gameplay::LevelDestination::SetDepartureID(longest->FirstIndex());
    Gameplay::LevelDestination::SetDestinationID(longest->LastIndex());
    // Day length in seconds divided by the frame time; the cast drops any fraction of a frame.
    const int framesPerDay = static_cast<int>(static_cast<float>(library.m_TimeDaySecondInGame) / FRAME);
    std::int64_t frames = 0;
    for (auto _ : state)
    {
        // Changing state is not sailing, so the clock stops around it on both sides of the frame
        // loop.
        state.PauseTiming();
        Game::GameManager::Instance()->StateChanged(Data::StateType::Level);
        Interfaces::MainSailElement::OnSendValues.Invoke(true, 0.5f);
        state.ResumeTiming();
        for (int frame = 0; frame < framesPerDay; ++frame)
        {
            app.Frame(FRAME);
        }
        frames += framesPerDay;
        state.PauseTiming();
        Game::GameManager::Instance()->StateChanged(Data::StateType::Hangar);
        state.ResumeTiming();
    }
    // kIsRate divides the total by the measured time: 1200 frames in half a second show as 2400.
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["frames_per_day"] = framesPerDay;
    // Quitting comes first, so the folder is not removed under a running app.
    app.Quit();
    Engine::Preferences::Install(nullptr);
    std::filesystem::remove_all(dataDir);
}
BENCHMARK(BM_VoyageDay)->Unit(benchmark::kMillisecond);
} // namespace
