/*
 * Times the durable write of one saved value and the game's start up to its first updated frame.
 * The write is measured twice: alone, and in turns with a plain SQLite upsert, where two
 * stopwatches collect the samples that become percentiles. The start benchmark installs a store,
 * loads the assets, builds and activates a scene and updates it once per iteration. Each benchmark
 * works in a temporary folder of its own and lets go of its store before deleting that folder.
 */
#include "bench/BenchSupport.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Core/Scene.h"
#include "engine/Prefs/PreferenceStore.h"
#include "engine/Time/Time.h"
#include "game/Game/GameScene.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>
#include <sqlite3.h>

namespace
{

// The random suffix keeps runs apart, so a database left by an interrupted run is not picked up
// again. The caller deletes the folder.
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
        // The value grows by one per call (1, 2, 3), so no write repeats the number already
        // stored.
        opened.m_Store->SetInt("PlayerSoftCurrency", ++value);
    }
    opened.m_Store.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreferenceStoreWriteThroughSet)->Unit(benchmark::kMicrosecond);

// The same row written by SQLite alone with the store's settings (WAL journal, full sync, one prepared
// upsert, one committed statement a call).
class BareSqliteRow
{
public:
    explicit BareSqliteRow(const std::filesystem::path& file)
    {
        sqlite3_open_v2(file.c_str(), &m_Database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // In WAL mode with synchronous=FULL, SQLite syncs the log at each commit, which is the
        // cost being compared.
        sqlite3_exec(m_Database, "PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr);
        sqlite3_exec(m_Database, "PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
        sqlite3_exec(m_Database,
                     "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);",
                     nullptr, nullptr, nullptr);
        // The table has to exist by now, because preparing compiles the statement against the
        // schema. Preparing once leaves only reset, bind and step to be timed in Write.
        sqlite3_prepare_v2(m_Database,
                           "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value;",
                           -1, &m_Upsert, nullptr);
    }
    ~BareSqliteRow()
    {
        // The statement goes first: sqlite3_close refuses with SQLITE_BUSY while a prepared
        // statement is still open.
        sqlite3_finalize(m_Upsert);
        sqlite3_close(m_Database);
    }
    BareSqliteRow(const BareSqliteRow&) = delete;
    BareSqliteRow& operator=(const BareSqliteRow&) = delete;

    bool Write(int value)
    {
        // A statement that has been stepped must be reset before it takes new bindings.
        // SQLITE_STATIC suits the text because string literals outlive the statement.
        sqlite3_reset(m_Upsert);
        sqlite3_bind_text(m_Upsert, 1, "PlayerSoftCurrency", -1, SQLITE_STATIC);
        sqlite3_bind_text(m_Upsert, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int(m_Upsert, 3, value);
        // No transaction is open, so the step that returns SQLITE_DONE has also committed the row.
        return sqlite3_step(m_Upsert) == SQLITE_DONE;
    }

private:
    sqlite3* m_Database = nullptr;
    sqlite3_stmt* m_Upsert = nullptr;
};

// The store's write beside the bare one, alternating call by call on the same disk so that both meet the
// same load; the counters give each one's median and 99th percentile in microseconds and their ratio.
void BM_SavedValueWriteBesideBareSqlite(benchmark::State& state)
{
    const auto folder = BenchFolder("tidewake-bench-prefs-beside-");
    auto opened = Engine::SqlitePreferenceStore::Open(folder / "prefs.sqlite3");
    BareSqliteRow bare(folder / "bare.sqlite3");
    BenchSupport::FrameTimes store;
    BenchSupport::FrameTimes alone;
    int value = 0;
    for (auto _ : state)
    {
        ++value;
        store.Start();
        opened.m_Store->SetInt("PlayerSoftCurrency", value);
        store.Stop();
        alone.Start();
        if (!bare.Write(value))
        {
            state.SkipWithError("the bare write failed");
            break;
        }
        alone.Stop();
    }
    // Percentile rounds to the nearest sample: with 2000 samples, 0.5 picks index 1000 and 0.99
    // picks index 1979 of the sorted times. Its results are milliseconds, hence the factor 1000
    // below.
    const auto store50 = store.Percentile(0.5);
    const auto store99 = store.Percentile(0.99);
    const auto bare50 = alone.Percentile(0.5);
    const auto bare99 = alone.Percentile(0.99);
    state.counters["store_p50_us"] = store50 * 1000.0;
    state.counters["store_p99_us"] = store99 * 1000.0;
    state.counters["bare_p50_us"] = bare50 * 1000.0;
    state.counters["bare_p99_us"] = bare99 * 1000.0;
    // Without samples Percentile gives 0, so the guard avoids a division by zero.
    state.counters["p99_ratio"] = bare99 > 0.0 ? store99 / bare99 : 0.0;
    opened.m_Store.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SavedValueWriteBesideBareSqlite)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// Everything between a cold start and the first frame: content, scene, wake steps, start steps.
void BM_GameWakeAndStartToFirstFrame(benchmark::State& state)
{
    const auto folder = BenchFolder("tidewake-bench-start-");
    const auto assetsRoot = std::filesystem::path(TIDEWAKE_BINARY_DIR) / "assets";
    for (auto _ : state)
    {
        // The folder outlives the iterations: the first one creates the database and later ones
        // reopen it.
        Engine::Preferences::Install(Engine::SqlitePreferenceStore::Open(folder / "prefs.sqlite3").m_Store);
        Engine::Time::Reset();
        const auto assets = Engine::AssetDatabase::Load(assetsRoot);
        // The scene is local to the loop body, so its destruction is part of the measured
        // iteration too.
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
