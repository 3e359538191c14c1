#include "game/Game/GameScene.h"

#include "game/Boats/BoatSelector.h"
#include "game/Cameras/CameraManager.h"
#include "game/Controls/ControlManager.h"
#include "game/Data/SaveManager.h"
#include "game/Game/CountriesCsvHelper.h"
#include "game/Game/CsvHelperManager.h"
#include "game/Game/GameManager.h"
#include "game/Game/GameServicesManager.h"
#include "game/Game/GameplayManager.h"
#include "game/Game/HangarGameplayData.h"
#include "game/Game/LibraryManager.h"
#include "game/Game/NauticalCsvHelper.h"
#include "game/Game/NotificationsManager.h"
#include "game/Game/StateManager.h"
#include "game/Game/StoreReviewManager.h"
#include "game/Game/TotalHoursController.h"
#include "game/Interfaces/InterfaceManager.h"
#include "game/Tools/AudioManager.h"
#include "game/Tools/LocalizationManager.h"
#include "game/Tools/VibrationManager.h"
#include "game/Tutorial/TutorialManager.h"

namespace Brelto::Tidewake::Game
{

namespace
{
template <typename T> T& AddManager(Engine::Scene& scene, const char* name)
{
    return scene.CreateGameObject(name).AddComponent<T>();
}
} // namespace

void GameScene::Build(Engine::Scene& scene, const Engine::AssetDatabase& assets)
{
    auto& library = AddManager<LibraryManager>(scene, "LibraryManager");
    library.Load(assets);

    auto& tablesObject = scene.CreateGameObject("CsvHelperManager");
    auto& tables = tablesObject.AddComponent<CsvHelperManager>();
    auto& countries = tablesObject.AddComponent<CountriesCsvHelper>();
    auto& nautical = tablesObject.AddComponent<NauticalCsvHelper>();
    countries.SetTextAsset(&assets.RequireText("countries"));
    nautical.SetTextAssets(assets.FindText("wind_power"), assets.FindText("wind_direction"));
    tables.SetHelpers(&countries, &nautical);

    auto& save = AddManager<Data::SaveManager>(scene, "SaveManager");
    save.CreateManagers();

    auto& states = AddManager<StateManager>(scene, "StateManager");
    auto& interfaces = AddManager<Interfaces::InterfaceManager>(scene, "InterfaceManager");
    auto& cameras = AddManager<Cameras::CameraManager>(scene, "CameraManager");
    auto& controls = AddManager<Controls::ControlManager>(scene, "ControlManager");

    auto& gameplayObject = scene.CreateGameObject("GameplayManager");
    auto& gameplay = gameplayObject.AddComponent<GameplayManager>();
    auto& hangar = scene.CreateGameObject("HangarGameplayData", &gameplayObject).AddComponent<HangarGameplayData>();
    gameplay.SetGameplayData({&hangar});

    auto& audio = AddManager<Tools::AudioManager>(scene, "AudioManager");
    // The clips are synthesized by the build into sounds/, next to the assets folder.
    audio.Load(assets, assets.Root().parent_path() / "sounds");
    auto& notifications = AddManager<NotificationsManager>(scene, "NotificationsManager");
    auto& localization = AddManager<Tools::LocalizationManager>(scene, "LocalizationManager");
    Tools::LocalizationManager::LoadTables(assets);
    auto& review = AddManager<StoreReviewManager>(scene, "StoreReviewManager");
    auto& services = AddManager<GameServicesManager>(scene, "GameServicesManager");
    auto& hours = AddManager<TotalHoursController>(scene, "TotalHoursController");
    AddManager<Tutorial::TutorialManager>(scene, "TutorialManager");
    AddManager<Tools::VibrationManager>(scene, "VibrationManager");
    AddManager<Boats::BoatSelector>(scene, "BoatSelector");

    GameManager::Managers managers;
    managers.m_CsvHelperManager = &tables;
    managers.m_SaveManager = &save;
    managers.m_StateManager = &states;
    managers.m_InterfaceManager = &interfaces;
    managers.m_CameraManager = &cameras;
    managers.m_ControlManager = &controls;
    managers.m_GameplayManager = &gameplay;
    managers.m_AudioManager = &audio;
    managers.m_NotificationsManager = &notifications;
    managers.m_LocalizationManager = &localization;
    managers.m_ReviewManager = &review;
    managers.m_GameServicesManager = &services;
    managers.m_TotalHoursController = &hours;
    // Created last, so that every manager its wake step initializes has woken already.
    scene.CreateGameObject("GameManager").AddComponent<GameManager>().SetManagers(managers);
}

} // namespace Brelto::Tidewake::Game
