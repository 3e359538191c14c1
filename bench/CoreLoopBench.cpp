#include "app/GameApp.h"
#include "engine/Core/Scene.h"
#include "engine/Prefs/PreferenceStore.h"
#include "engine/UI/Slider.h"
#include "game/Boats/BoatGrant.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Elements/ElementManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/HangarWater.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/LevelWater.h"
#include "game/Interfaces/Voyage/EngineElement.h"
#include "game/Interfaces/Voyage/EngineElementButton.h"
#include "game/Interfaces/Voyage/EnginesButton.h"
#include "game/Interfaces/Voyage/FrontSailAction.h"
#include "game/Interfaces/Voyage/FrontSailButton.h"
#include "game/Interfaces/Voyage/FrontSailElement.h"
#include "game/Interfaces/Voyage/FrontSailElementButton.h"
#include "game/Interfaces/Voyage/MainSailButton.h"
#include "game/Interfaces/Voyage/MainSailElement.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace
{
constexpr float FRAME = 1.0f / 60.0f;

// One frame of a voyage's game logic headless at 1/60 s with every control live: the main sail and a
// front sail set and wearing, both engines running with their systems, the structure and accessories
// wearing, the main sail panel open and the distance and speed texts changing. Nothing is drawn, and the
// sea's mesh (the scene's drawing work) is left out.
void BM_VoyageFrameAllControls(benchmark::State& state)
{
    using namespace Brelto::Tidewake;
    Engine::Preferences::Install(std::make_unique<Engine::MemoryPreferenceStore>());
    Tidewake::App::GameOptions options;
    options.m_Headless = true;
    options.m_UseInstalledStore = true;
    options.m_FixedDeltaTime = FRAME;
    options.m_AssetsDir = std::filesystem::path(TIDEWAKE_BINARY_DIR) / "assets";
    Tidewake::App::GameApp app(options);
    std::string error;
    if (app.Start(error) != Tidewake::App::GameApp::EXIT_OK)
    {
        state.SkipWithError(error.c_str());
        return;
    }
    app.Frame(FRAME);
    // The Bali 46: two engines with their engine-room systems, many structure and accessory elements.
    constexpr int BOAT = 5;
    Boats::BoatGrant::Grant(*Game::LibraryManager::Instance()->GetBoat(BOAT));
    Data::SaveManager::Instance()->_SaveBoatManager()->SetBoatID(BOAT);
    Elements::ElementManager::Initialization(BOAT);
    for (int slot = 0; slot < 6; ++slot)
    {
        Elements::ElementManager::UpdateOverviewElement(slot, slot, &Data::SectionData::_EngineData);
    }
    // Marseille to Barcelona: long enough that the benchmark never arrives.
    Gameplay::LevelDestination::SetDepartureID(1);
    Gameplay::LevelDestination::SetDestinationID(12);
    Game::GameManager::Instance()->GoToLevel();
    for (int frame = 0; frame < 90; ++frame)
    {
        app.Frame(FRAME);
    }
    Engine::Scene& scene = app.Scene();
    auto find = [&scene]<typename T>(T*)
    {
        return scene.FindObjectOfType<T>();
    };
    find(static_cast<Interfaces::FrontSailButton*>(nullptr))->ButtonClicked();
    find(static_cast<Interfaces::FrontSailElementButton*>(nullptr))->ButtonClicked();
    find(static_cast<Interfaces::FrontSailAction*>(nullptr))->m_Slider.Get()->SetValue(1.0f);
    find(static_cast<Interfaces::EnginesButton*>(nullptr))->ButtonClicked();
    for (auto* button : scene.FindObjectsOfType<Interfaces::EngineElementButton>())
    {
        button->ButtonClicked();
    }
    find(static_cast<Interfaces::MainSailButton*>(nullptr))->ButtonClicked();
    find(static_cast<Interfaces::MainSailElement*>(nullptr))->m_Slider.Get()->SetValue(6.0f);
    for (int frame = 0; frame < 60; ++frame)
    {
        app.Frame(FRAME);
    }
    const auto* voyage = scene.FindObjectOfType<Gameplay::LevelGameplayData>();
    // The sea's mesh is the scene's drawing work, measured with the renderer; this is the game's logic.
    for (auto* water : scene.FindObjectsOfType<Gameplay::HangarWater>())
    {
        water->GetGameObject().SetActive(false);
    }
    // The voyage's sea steps its wave mesh in the environment's frame: the scene's work too.
    for (auto* water : scene.FindObjectsOfType<Gameplay::LevelWater>())
    {
        water->GetGameObject().SetActive(false);
    }
    for (auto _ : state)
    {
        app.Frame(FRAME);
    }
    state.counters["knots"] = voyage->SpeedValue();
    state.counters["us_per_frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    app.Quit();
    Engine::Preferences::Install(nullptr);
}
BENCHMARK(BM_VoyageFrameAllControls)->Unit(benchmark::kMicrosecond)->Iterations(20000);
} // namespace
