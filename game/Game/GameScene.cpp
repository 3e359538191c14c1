/*
 * Assembles the game's scene in code. Build creates the managers, then the camera rigs, controls,
 * gameplay data, globe, voyage and hangar, and links them by reference as it goes. Data comes in
 * from the asset database through Load calls and text tables, and the pointers collected on the
 * way end in one record handed to GameManager. The order of steps matters: camera rigs must exist
 * before the globe, gameplay data and voyage that refer to them, and static state is reset before
 * anything is created.
 */
#include "game/Game/GameScene.h"

#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "engine/Render/DirectionalLight.h"
#include "engine/Render/Material.h"
#include "engine/Render/RenderSettings.h"
#include "game/Boats/BoatSelector.h"
#include "game/Cameras/CameraManager.h"
#include "game/Cameras/CameraTuning.h"
#include "game/Cameras/HangarCameraData.h"
#include "game/Cameras/LevelCameraData.h"
#include "game/Cameras/SateliteCameraData.h"
#include "game/Cameras/WorldCameraData.h"
#include "game/Controls/ControlManager.h"
#include "game/Controls/HangarControlData.h"
#include "game/Controls/LevelControlData.h"
#include "game/Controls/SateliteControlData.h"
#include "game/Controls/WorldControlData.h"
#include "game/Data/SaveManager.h"
#include "game/Earth/EarthPicture.h"
#include "game/Earth/GlobeBuilder.h"
#include "game/Elements/ElementManager.h"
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
#include "game/Game/WorldGameplayData.h"
#include "game/Gameplay/CurrentController.h"
#include "game/Gameplay/CurrentManager.h"
#include "game/Gameplay/HangarWater.h"
#include "game/Gameplay/HarbourSceneryBuilder.h"
#include "game/Gameplay/LevelBoat.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/LevelElements.h"
#include "game/Gameplay/LevelEnvironment.h"
#include "game/Gameplay/LevelFuel.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/LevelMission.h"
#include "game/Gameplay/LevelTime.h"
#include "game/Gameplay/NauticalController.h"
#include "game/Gameplay/NauticalManager.h"
#include "game/Gameplay/SateliteController.h"
#include "game/Gameplay/VoyageKeeper.h"
#include "game/Gameplay/VoyageSceneBuilder.h"
#include "game/Gameplay/WeatherController.h"
#include "game/Gameplay/WeatherManager.h"
#include "game/Interfaces/Kit/InterfaceBuilder.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Kit/Style.h"
#include "game/Tools/AnalyticsManager.h"
#include "game/Tools/AudioManager.h"
#include "game/Tools/LocalizationManager.h"
#include "game/Tools/VibrationManager.h"
#include "game/Tutorial/TutorialCanvas.h"
#include "game/Tutorial/TutorialManager.h"

namespace Brelto::Tidewake::Game
{

namespace
{
// Gives the component an object of its own, created without a parent, and returns the component so
// that the caller can load or wire it at once. Callers with nothing to wire drop the result.
template <typename T> T& AddManager(Engine::Scene& scene, const char* name)
{
    return scene.CreateGameObject(name).AddComponent<T>();
}

// A camera rig: the parent that SetPosition places, the pivot the state's rotation turns, the camera.
template <typename T>
T& AddCameraRig(Engine::Scene& scene, Engine::GameObject& managerObject, const char* name)
{
    // For "HangarCameraData" this makes the chain HangarCameraDataRoot, HangarCameraDataRig,
    // HangarCameraDataCamera. The data component goes on a separate object under the manager, so
    // moving or turning the rig leaves that object where it is.
    Engine::GameObject& root = scene.CreateGameObject(std::string(name) + "Root");
    Engine::GameObject& rig = scene.CreateGameObject(std::string(name) + "Rig", &root);
    Engine::GameObject& cameraObject = scene.CreateGameObject(std::string(name) + "Camera", &rig);
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    // Each rig starts with its camera off; otherwise the four cameras that Build makes would all
    // be enabled together.
    camera.SetEnabled(false);
    auto& data = scene.CreateGameObject(name, &managerObject).AddComponent<T>();
    // These references are the link between the data object and the separate rig chain. Build uses
    // the camera and dereferences m_Root soon after this returns, so they can't be filled in
    // later.
    data.m_Camera = camera.SelfRef<Engine::Camera>();
    data.m_DefaultParent = rig.SelfRef();
    data.m_Root = root.SelfRef();
    return data;
}

// The harbour of the hangar: a hazy sky over calm water, the far shore with its lighthouse, the sun, and
// the row's root in front of a fixed camera.
void BuildHangarEnvironment(Engine::Scene& scene, Boats::BoatSelector& selector, HangarGameplayData& hangar)
{
    // The fog takes the horizon's colour, so the far water melts into the sky without an edge.
    const Engine::Color horizon = Interfaces::Style::HORIZON;
    auto& settings = scene.CreateGameObject("RenderSettings").AddComponent<Engine::RenderSettings>();
    settings.m_Skybox->SetColor("_UpColor", Interfaces::Style::SKY);
    settings.m_Skybox->SetColor("_HorizonColor", horizon);
    // The part below the horizon gets the same colour as the horizon, so no second band shows
    // under the line where the water fades out.
    settings.m_Skybox->SetColor("_DownColor", horizon);
    settings.m_Skybox->SetFloat("_HorizonHeight", 0.3f);
    settings.m_Skybox->SetFloat("_Exponent", 0.75f);
    settings.m_Fog = true;
    settings.m_FogColor = horizon;
    // The fog builds up over the 116 units between these two distances. If the end moves further
    // out, the water plane below has to reach further too, or its far edge would show.
    settings.m_FogStartDistance = 34.0f;
    settings.m_FogEndDistance = 150.0f;
    settings.m_AmbientLight = Interfaces::Style::AMBIENT;

    auto& sun = scene.CreateGameObject("Sun");
    sun.GetTransform().SetLocalEulerAngles(glm::vec3(40.0f, -30.0f, 0.0f));
    auto& light = sun.AddComponent<Engine::DirectionalLight>();
    light.m_Color = Interfaces::Style::SUNLIGHT;
    light.m_Intensity = 1.1f;

    // Hidden until the hangar's gameplay starts.
    auto& scenery = scene.CreateGameObject("HangarScenery");
    scenery.SetActive(false);
    hangar.m_Scenery = scenery.SelfRef();
    // A child of the scenery object, like the shore built below, so that switching the parent on
    // or off covers both.
    auto& water = scene.CreateGameObject("HangarWater", &scenery);
    // Reaching from just behind the camera to past the fog's end.
    water.GetTransform().m_LocalPosition = glm::vec3(0.0f, 0.0f, 45.0f);
    water.AddComponent<Gameplay::HangarWater>();
    Gameplay::HarbourSceneryBuilder::Build(scene, &scenery);

    // Created outside the scenery object, so hiding the harbour does not deactivate the boat row's
    // root.
    auto& boatRoot = scene.CreateGameObject("BoatRoot");
    selector.m_BoatRoot = boatRoot.SelfRef();
    selector.m_RotationElement = glm::vec3(0.0f, -28.0f, 0.0f);
}
} // namespace

// These four are reset through static calls, since destroying a scene does not clear static state.
// Another class that keeps choices in static members across scenes needs its reset added here, or
// a new scene would start with the old values.
void GameScene::ResetSharedState()
{
    Elements::ElementManager::Reset();
    Gameplay::LevelMission::Reset();
    Gameplay::LevelDestination::Reset();
    Gameplay::VoyageKeeper::Reset();
}

void GameScene::Build(Engine::Scene& scene, const Engine::AssetDatabase& assets)
{
    // A scene starts from nothing: the voyage and boat chosen in an earlier scene of this process (a test,
    // a screen of the catalogue) are forgotten.
    ResetSharedState();
    // Created ahead of the other managers, so it also wakes ahead of them. Load throws when the
    // library asset is absent or malformed, which ends Build before the rest is made.
    auto& library = AddManager<LibraryManager>(scene, "LibraryManager");
    library.Load(assets);

    // The manager and its two table helpers share one object. The helpers get their texts before
    // SetHelpers passes them on.
    auto& tablesObject = scene.CreateGameObject("CsvHelperManager");
    auto& tables = tablesObject.AddComponent<CsvHelperManager>();
    auto& countries = tablesObject.AddComponent<CountriesCsvHelper>();
    auto& nautical = tablesObject.AddComponent<NauticalCsvHelper>();
    countries.SetTextAsset(&assets.RequireText("countries"));
    // The four arguments have the same type, so swapping two of them would still compile and would
    // hand a table to the wrong reader. Keep the order power, direction, climate, currents.
    nautical.SetTextAssets(&assets.RequireText("wind_power"), &assets.RequireText("wind_direction"),
                           &assets.RequireText("climate"), &assets.RequireText("currents"));
    tables.SetHelpers(&countries, &nautical);

    auto& save = AddManager<Data::SaveManager>(scene, "SaveManager");
    // Called during the build instead of being left to the wake step, so it has run before the
    // state, interface and later managers are created.
    save.CreateManagers();

    auto& states = AddManager<StateManager>(scene, "StateManager");
    auto& interfaces = AddManager<Interfaces::InterfaceManager>(scene, "InterfaceManager");
    Interfaces::InterfaceBuilder::Build(scene, interfaces);

    auto& camerasObject = scene.CreateGameObject("CameraManager");
    auto& cameras = camerasObject.AddComponent<Cameras::CameraManager>();
    auto& hangarCamera = AddCameraRig<Cameras::HangarCameraData>(scene, camerasObject, "HangarCameraData");
    // The hangar's harbour is on the default layer; the voyage and the globe have layers of their own.
    hangarCamera._Camera()->m_CullingMask = 1u;
    auto& levelCamera = AddCameraRig<Cameras::LevelCameraData>(scene, camerasObject, "LevelCameraData");
    auto& worldCamera = AddCameraRig<Cameras::WorldCameraData>(scene, camerasObject, "WorldCameraData");
    auto& sateliteCamera =
        AddCameraRig<Cameras::SateliteCameraData>(scene, camerasObject, "SateliteCameraData");
    // Both globe views take the same projection, layer and background. The cast is needed because
    // a braced list in a range loop must have a single element type, and the satelite data is also
    // a WorldCameraData.
    for (Cameras::WorldCameraData* globe :
         {&worldCamera, static_cast<Cameras::WorldCameraData*>(&sateliteCamera)})
    {
        // In an orthographic view the distance to the globe does not change its size on screen, so
        // the camera can stand close without enlarging it.
        globe->_Camera()->m_Orthographic = true;
        // The globe on its own layer against the deep sea of space; near enough that no fog reaches it.
        globe->_Camera()->m_CullingMask = 1u << Earth::GlobeBuilder::LAYER;
        // Clearing to a plain colour keeps the hangar's skybox, which belongs to the same scene,
        // from appearing behind the globe.
        globe->_Camera()->m_ClearFlags = Engine::CameraClearFlags::SolidColor;
        globe->_Camera()->m_BackgroundColor = Interfaces::Style::BACKGROUND;
    }
    // Distances, angles, speeds and zoom ranges are the designers' (assets/data/cameras/Cameras.json).
    Cameras::CameraTuning::Apply(assets, hangarCamera, levelCamera, worldCamera, sateliteCamera);
    // Stored as references to the base class, so that the manager can hold the four kinds in one
    // list. The tuning has been applied by this point.
    cameras.m_CameraData = {
        hangarCamera.SelfRef<Cameras::BaseCameraData>(), levelCamera.SelfRef<Cameras::BaseCameraData>(),
        worldCamera.SelfRef<Cameras::BaseCameraData>(), sateliteCamera.SelfRef<Cameras::BaseCameraData>()};

    auto& controlsObject = scene.CreateGameObject("ControlManager");
    auto& controls = controlsObject.AddComponent<Controls::ControlManager>();
    // Elements of a braced list are evaluated from left to right, so the objects are created, and
    // later woken, in the order hangar, world, level, satelite. That differs from the order of the
    // camera list above.
    controls.m_ControlData = {scene.CreateGameObject("HangarControlData", &controlsObject)
                                  .AddComponent<Controls::HangarControlData>()
                                  .SelfRef<Controls::BaseControlData>(),
                              scene.CreateGameObject("WorldControlData", &controlsObject)
                                  .AddComponent<Controls::WorldControlData>()
                                  .SelfRef<Controls::BaseControlData>(),
                              scene.CreateGameObject("LevelControlData", &controlsObject)
                                  .AddComponent<Controls::LevelControlData>()
                                  .SelfRef<Controls::BaseControlData>(),
                              scene.CreateGameObject("SateliteControlData", &controlsObject)
                                  .AddComponent<Controls::SateliteControlData>()
                                  .SelfRef<Controls::BaseControlData>()};

    auto& gameplayObject = scene.CreateGameObject("GameplayManager");
    auto& gameplay = gameplayObject.AddComponent<GameplayManager>();
    auto& hangar =
        scene.CreateGameObject("HangarGameplayData", &gameplayObject).AddComponent<HangarGameplayData>();
    auto& levelObject = scene.CreateGameObject("LevelGameplayData", &gameplayObject);
    auto& level = levelObject.AddComponent<Gameplay::LevelGameplayData>();
    // The returned object becomes the parent of the country points for the world view and for
    // SateliteController, which also uses it for its lines. Both views therefore work on one
    // globe.
    Engine::GameObject& globePoints = Earth::GlobeBuilder::Build(scene, assets.Root());
    // Each globe camera sees its own glow only (layers 3 and 4).
    Earth::GlobeBuilder::AddAtmosphere(*worldCamera.m_Root.Get(), *worldCamera._Camera(),
                                       Earth::GlobeBuilder::LAYER + 1);
    // The loop above assigns the culling masks whole. It has to stay ahead of these calls, since a
    // later assignment would wipe out a glow layer added to a mask.
    Earth::GlobeBuilder::AddAtmosphere(*sateliteCamera.m_Root.Get(), *sateliteCamera._Camera(),
                                       Earth::GlobeBuilder::LAYER + 2);
    // A scene without an EarthPicture skips this step. The lookup must follow the globe's
    // construction and the two rigs, whose cameras become the picture's viewers.
    if (auto* picture = scene.FindObjectOfType<Earth::EarthPicture>())
    {
        picture->m_Viewers = {Engine::RefTo(worldCamera._Camera()), Engine::RefTo(sateliteCamera._Camera())};
    }
    auto& world =
        scene.CreateGameObject("WorldGameplayData", &gameplayObject).AddComponent<WorldGameplayData>();
    world.m_CountryPointParent = globePoints.SelfRef();
    world.m_BaseCameraData = worldCamera.SelfRef<Cameras::WorldCameraData>();
    // The order counts: GameplayManager::GetGameplayData falls back to the first entry when no
    // object declares the requested state, and here that is the hangar.
    gameplay.SetGameplayData({&hangar, &level, &world});

    // The sound folder is found from the parent of the asset root: bin/assets leads to bin/sounds.
    // A root ending in a slash would give bin/assets/sounds, because the parent of bin/assets/ is
    // bin/assets.
    auto& audio = AddManager<Tools::AudioManager>(scene, "AudioManager");
    // The clips are synthesized by the build into sounds/, next to the assets folder.
    audio.Load(assets, assets.Root().parent_path() / "sounds");
    auto& notifications = AddManager<NotificationsManager>(scene, "NotificationsManager");
    notifications.Load(assets);
    auto& localization = AddManager<Tools::LocalizationManager>(scene, "LocalizationManager");
    Tools::LocalizationManager::LoadTables(assets);
    auto& review = AddManager<StoreReviewManager>(scene, "StoreReviewManager");
    review.Load(assets);
    auto& services = AddManager<GameServicesManager>(scene, "GameServicesManager");
    auto& hours = AddManager<TotalHoursController>(scene, "TotalHoursController");
    auto& tutorial = AddManager<Tutorial::TutorialManager>(scene, "TutorialManager");
    tutorial.Load(assets);
    // Build does not create the canvas by name. The lookup can find only one that an earlier
    // builder call has put in the scene, so it has to stay below those calls.
    tutorial.m_TutorialCanvas = Engine::RefTo(scene.FindObjectOfType<Tutorial::TutorialCanvas>());
    // This manager and the six after it need no wiring here and are not part of the record given
    // to GameManager. Creating them is enough for them to be woken with the scene.
    AddManager<Tools::VibrationManager>(scene, "VibrationManager");
    AddManager<Gameplay::NauticalController>(scene, "NauticalController");
    AddManager<Gameplay::WeatherController>(scene, "WeatherController");
    AddManager<Gameplay::CurrentController>(scene, "CurrentController");
    AddManager<Gameplay::NauticalManager>(scene, "NauticalManager");
    AddManager<Gameplay::WeatherManager>(scene, "WeatherManager");
    AddManager<Gameplay::CurrentManager>(scene, "CurrentManager");
    // Voyages leave at 06:00 and their days have the four sections of the wind, weather and current.
    auto& levelTime = AddManager<Gameplay::LevelTime>(scene, "LevelTime");
    levelTime.SetSectionCount(4);
    // The value is in seconds since midnight: 6 * 3600 is 21600.
    levelTime.SetStartTimeSecond(6 * 3600);
    AddManager<Gameplay::LevelFuel>(scene, "LevelFuel");
    AddManager<Gameplay::LevelElements>(scene, "LevelElements");
    AddManager<Gameplay::LevelBoat>(scene, "LevelBoat");
    // LevelEnvironment is created while the arguments are evaluated, so it exists before the
    // voyage is built. The level data and its camera rig come from the steps above, which must
    // stay ahead of this call.
    Gameplay::VoyageSceneBuilder::Build(
        scene, level, AddManager<Gameplay::LevelEnvironment>(scene, "LevelEnvironment"), levelCamera);
    auto& satelite = AddManager<Gameplay::SateliteController>(scene, "SateliteController");
    satelite.m_CountryPointParent = globePoints.SelfRef();
    satelite.m_CountryLineParent = globePoints.SelfRef();
    satelite.m_BaseCameraData = sateliteCamera.SelfRef<Cameras::WorldCameraData>();
    AddManager<Tools::AnalyticsManager>(scene, "AnalyticsManager");
    // The selector is created as an argument and receives its boat root inside the call, and the
    // hangar data made earlier receives its scenery there. Neither is complete before this line.
    BuildHangarEnvironment(scene, AddManager<Boats::BoatSelector>(scene, "BoatSelector"), hangar);

    // Plain pointers to components that belong to the scene. LibraryManager and the managers whose
    // results were dropped above are not in the record. A new field needs its assignment here
    // before SetManagers is called.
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
