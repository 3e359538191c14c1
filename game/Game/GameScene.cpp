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
#include "game/Gameplay/CurrentController.h"
#include "game/Gameplay/CurrentManager.h"
#include "game/Gameplay/LevelBoat.h"
#include "game/Gameplay/LevelElements.h"
#include "game/Gameplay/LevelEndAnimation.h"
#include "game/Gameplay/LevelEnvironment.h"
#include "game/Gameplay/LevelFuel.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/LevelHarborController.h"
#include "game/Gameplay/LevelStartAnimation.h"
#include "game/Gameplay/LevelTime.h"
#include "game/Gameplay/NauticalController.h"
#include "game/Gameplay/NauticalManager.h"
#include "game/Gameplay/SateliteController.h"
#include "game/Gameplay/WeatherController.h"
#include "game/Gameplay/WeatherManager.h"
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
    nautical.SetTextAssets(&assets.RequireText("wind_power"), &assets.RequireText("wind_direction"));
    tables.SetHelpers(&countries, &nautical);

    auto& save = AddManager<Data::SaveManager>(scene, "SaveManager");
    save.CreateManagers();

    auto& states = AddManager<StateManager>(scene, "StateManager");
    auto& interfaces = AddManager<Interfaces::InterfaceManager>(scene, "InterfaceManager");
    auto& cameras = AddManager<Cameras::CameraManager>(scene, "CameraManager");
    auto& controls = AddManager<Controls::ControlManager>(scene, "ControlManager");

    auto& gameplayObject = scene.CreateGameObject("GameplayManager");
    auto& gameplay = gameplayObject.AddComponent<GameplayManager>();
    auto& hangar =
        scene.CreateGameObject("HangarGameplayData", &gameplayObject).AddComponent<HangarGameplayData>();
    auto& levelObject = scene.CreateGameObject("LevelGameplayData", &gameplayObject);
    auto& level = levelObject.AddComponent<Gameplay::LevelGameplayData>();
    level.SetAnimations(&scene.CreateGameObject("LevelStartAnimation", &levelObject)
                             .AddComponent<Gameplay::LevelStartAnimation>(),
                        &scene.CreateGameObject("LevelEndAnimation", &levelObject)
                             .AddComponent<Gameplay::LevelEndAnimation>());
    level.SetHarborController(&scene.CreateGameObject("LevelHarborController", &levelObject)
                                   .AddComponent<Gameplay::LevelHarborController>());
    gameplay.SetGameplayData({&hangar, &level});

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
    AddManager<Gameplay::NauticalController>(scene, "NauticalController");
    AddManager<Gameplay::WeatherController>(scene, "WeatherController");
    AddManager<Gameplay::CurrentController>(scene, "CurrentController");
    AddManager<Gameplay::NauticalManager>(scene, "NauticalManager");
    AddManager<Gameplay::WeatherManager>(scene, "WeatherManager");
    AddManager<Gameplay::CurrentManager>(scene, "CurrentManager");
    // Voyages leave at 06:00 and their days have the four sections of the wind, weather and current.
    auto& levelTime = AddManager<Gameplay::LevelTime>(scene, "LevelTime");
    levelTime.SetSectionCount(4);
    levelTime.SetStartTimeSecond(6 * 3600);
    AddManager<Gameplay::LevelFuel>(scene, "LevelFuel");
    AddManager<Gameplay::LevelElements>(scene, "LevelElements");
    AddManager<Gameplay::LevelBoat>(scene, "LevelBoat");
    AddManager<Gameplay::LevelEnvironment>(scene, "LevelEnvironment");
    AddManager<Gameplay::SateliteController>(scene, "SateliteController");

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
