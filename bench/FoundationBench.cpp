#include "engine/Assets/AssetDatabase.h"
#include "engine/Core/Scene.h"
#include "engine/Prefs/PreferenceStore.h"
#include "engine/Time/Time.h"
#include "game/Game/GameScene.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>

namespace
{

std::filesystem::path BenchFolder(const char* name)
{
    std::random_device device;
    auto folder = std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(device()));
    std::filesystem::create_directories(folder);
    return folder;
}

// One saved value, durable when the call returns (one committed statement in WAL mode).
void BM_PreferenceStoreWriteThroughSet(benchmark::State& state)
{
    const auto folder = BenchFolder("tidewake-bench-prefs-");
    auto opened = Engine::SqlitePreferenceStore::Open(folder / "prefs.sqlite3");
    int value = 0;
    for (auto _ : state)
    {
        opened.m_Store->SetInt("PlayerSoftCurrency", ++value);
    }
    opened.m_Store.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreferenceStoreWriteThroughSet)->Unit(benchmark::kMicrosecond);

// Everything between a cold start and the first frame: content, scene, wake steps, start steps.
void BM_GameWakeAndStartToFirstFrame(benchmark::State& state)
{
    const auto folder = BenchFolder("tidewake-bench-start-");
    const auto assetsRoot = std::filesystem::path(TIDEWAKE_BINARY_DIR) / "assets";
    for (auto _ : state)
    {
        Engine::Preferences::Install(Engine::SqlitePreferenceStore::Open(folder / "prefs.sqlite3").m_Store);
        Engine::Time::Reset();
        const auto assets = Engine::AssetDatabase::Load(assetsRoot);
        Engine::Scene scene;
        Brelto::Tidewake::Game::GameScene::Build(scene, assets);
        scene.Activate();
        Engine::Time::BeginFrame(1.0f / 60.0f);
        scene.Update(Engine::Time::DeltaTime());
        benchmark::DoNotOptimize(scene.ObjectCount());
    }
    Engine::Preferences::Install(nullptr);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_GameWakeAndStartToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
