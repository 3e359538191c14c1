/*
 * Starts the game's managers, runs them each frame and passes on state changes, pauses and
 * quitting. WakeUp prepares the data and services and subscribes to state changes, then Start asks
 * the state manager for the loading state. The change event comes back through
 * StateManager_OnStateChanged, which sets up the interface and lets Update begin its work.
 * Controls, cameras and gameplay are switched separately, through StateChanged. Managers are
 * tested for null before use, so a missing one skips only its own step.
 */
#include "game/Game/GameManager.h"

#include "engine/Services/Screen.h"
#include "game/Cameras/CameraManager.h"
#include "game/Controls/ControlManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/CsvHelperManager.h"
#include "game/Game/GameServicesManager.h"
#include "game/Game/GameplayManager.h"
#include "game/Game/NotificationsManager.h"
#include "game/Game/StateManager.h"
#include "game/Game/StoreReviewManager.h"
#include "game/Game/TotalHoursController.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Voyage/Compass.h"
#include "game/Tools/AudioManager.h"
#include "game/Tools/LocalizationManager.h"
#include "game/Tools/VibrationManager.h"
#include "game/Tutorial/TutorialManager.h"

namespace Brelto::Tidewake::Game
{

// Must run before WakeUp, which looks at the managers just once: one wired later would miss its
// initialization there, and a late state manager would also leave the state event without a
// subscriber.
void GameManager::SetManagers(const Managers& managers)
{
    m_CsvHelperManager = Engine::RefTo(managers.m_CsvHelperManager);
    m_SaveManager = Engine::RefTo(managers.m_SaveManager);
    m_StateManager = Engine::RefTo(managers.m_StateManager);
    m_InterfaceManager = Engine::RefTo(managers.m_InterfaceManager);
    m_CameraManager = Engine::RefTo(managers.m_CameraManager);
    m_ControlManager = Engine::RefTo(managers.m_ControlManager);
    m_GameplayManager = Engine::RefTo(managers.m_GameplayManager);
    m_AudioManager = Engine::RefTo(managers.m_AudioManager);
    m_NotificationsManager = Engine::RefTo(managers.m_NotificationsManager);
    m_LocalizationManager = Engine::RefTo(managers.m_LocalizationManager);
    m_ReviewManager = Engine::RefTo(managers.m_ReviewManager);
    m_GameServicesManager = Engine::RefTo(managers.m_GameServicesManager);
    m_TotalHoursController = Engine::RefTo(managers.m_TotalHoursController);
}

void GameManager::WakeUp()
{
    Engine::Screen::SetNeverSleep(true);
    if (auto* tables = m_CsvHelperManager.Get())
    {
        tables->Initialization();
    }
    if (auto* save = m_SaveManager.Get())
    {
        save->InitializeAllPreferences();
    }
    if (auto* audio = m_AudioManager.Get())
    {
        audio->Initialization();
    }
    if (auto* notifications = m_NotificationsManager.Get())
    {
        notifications->Initialization();
    }
    if (auto* services = m_GameServicesManager.Get())
    {
        services->Initialization();
    }
    if (auto* states = m_StateManager.Get())
    {
        // Subscribing here, ahead of Start, means the handler is already in place when GoToLoading
        // asks for the first state. The subscription is kept in a member so that TearDown can end
        // it.
        m_StateChangedSubscription = states->OnStateChanged.Subscribe(
            [this](Data::StateType stateType) { StateManager_OnStateChanged(stateType); }, this);
    }
}

void GameManager::Start()
{
    GoToLoading();
    if (auto* tutorial = Tutorial::TutorialManager::Instance())
    {
        tutorial->Initialization();
    }
    if (auto* hours = m_TotalHoursController.Get())
    {
        hours->Initialization();
    }
    if (auto* localization = m_LocalizationManager.Get())
    {
        localization->Initialization();
    }
    if (auto* audio = m_AudioManager.Get())
    {
        audio->PlayAudio(Data::AudioID::Ambiance);
    }
    if (auto* vibration = Tools::VibrationManager::Instance())
    {
        const auto* save = m_SaveManager.Get();
        // Vibration falls back to off when the save manager or its player part is absent; the &&
        // chain stops before either null pointer is used.
        const bool enabled = save != nullptr && save->_SavePlayerManager() != nullptr &&
                             save->_SavePlayerManager()->PlayerVibrationEnabled();
        vibration->SetVibrationEnabled(enabled);
    }
}

void GameManager::Update()
{
    // Frames do nothing until the first state change has been handled. From then on the order is
    // fixed: controls, cameras, gameplay, audio, hours.
    if (!m_IsActive)
    {
        return;
    }
    if (auto* controls = m_ControlManager.Get())
    {
        controls->UpdateControl();
    }
    if (auto* cameras = m_CameraManager.Get())
    {
        cameras->UpdateCamera();
    }
    if (auto* gameplay = m_GameplayManager.Get())
    {
        gameplay->UpdateGameplay();
    }
    if (auto* audio = m_AudioManager.Get())
    {
        audio->ManualUpdate();
    }
    if (auto* hours = m_TotalHoursController.Get())
    {
        hours->ManualUpdate();
    }
}

void GameManager::OnApplicationPause(bool pause)
{
    // The voyage is written only on the way into a pause; resuming calls this method with false
    // and skips it.
    if (pause)
    {
        KeepVoyage();
    }
    // The argument is inverted: pause = true lets the screen sleep, pause = false keeps it awake
    // again.
    Engine::Screen::SetNeverSleep(!pause);
    if (auto* hours = m_TotalHoursController.Get())
    {
        hours->ManualPause(pause);
    }
}

void GameManager::KeepVoyage()
{
    // Two conditions guard the write: gameplay must be in the Level state, and its current object
    // must really be a LevelGameplayData. The cast gives null for another type or for no object,
    // and nothing is kept then.
    if (auto* gameplay = m_GameplayManager.Get();
        gameplay != nullptr && gameplay->StateType() == Data::StateType::Level)
    {
        if (const auto* voyage =
                dynamic_cast<const Gameplay::LevelGameplayData*>(gameplay->CurrentGameplay()))
        {
            voyage->Keep();
        }
    }
}

void GameManager::OnApplicationQuit()
{
    KeepVoyage();
    Engine::Screen::SetNeverSleep(false);
    if (auto* hours = m_TotalHoursController.Get())
    {
        hours->ManualQuit();
    }
}

void GameManager::GoToLoading()
{
    if (auto* states = m_StateManager.Get())
    {
        states->GoToLoading();
    }
}

void GameManager::GoToHangar()
{
    if (auto* states = m_StateManager.Get())
    {
        states->GoToHangar();
    }
}

void GameManager::GoToWorld()
{
    if (auto* states = m_StateManager.Get())
    {
        states->GoToWorld();
    }
}

void GameManager::GoToLevel()
{
    if (auto* states = m_StateManager.Get())
    {
        states->GoToLevel();
    }
}

// The map is opened without going through the state manager or touching gameplay: only controls,
// cameras and the compass change, so the voyage's gameplay object is not initialized again.
// CloseSatelite undoes the same three steps.
void GameManager::OpenSatelite()
{
    if (auto* controls = m_ControlManager.Get())
    {
        controls->Initialization(Data::StateType::Satelite);
    }
    if (auto* cameras = m_CameraManager.Get())
    {
        cameras->Initialization(Data::StateType::Satelite);
    }
    // The map is north-up: so is the compass over it.
    if (auto* compass = GetScene().FindObjectOfType<Interfaces::Compass>())
    {
        compass->SetNorthUp(true);
    }
}

void GameManager::CloseSatelite()
{
    if (auto* controls = m_ControlManager.Get())
    {
        controls->Initialization(Data::StateType::Level);
    }
    if (auto* cameras = m_CameraManager.Get())
    {
        cameras->Initialization(Data::StateType::Level);
    }
    if (auto* compass = GetScene().FindObjectOfType<Interfaces::Compass>())
    {
        compass->SetNorthUp(false);
    }
}

void GameManager::EndLevel()
{
    // The move to the hangar is requested before the review manager is initialized.
    GoToHangar();
    if (auto* review = m_ReviewManager.Get())
    {
        review->Initialization();
    }
}

// The interface is not switched here; that happens in StateManager_OnStateChanged.
void GameManager::StateChanged(Data::StateType stateType)
{
    if (auto* controls = m_ControlManager.Get())
    {
        controls->Initialization(stateType);
    }
    if (auto* cameras = m_CameraManager.Get())
    {
        cameras->Initialization(stateType);
    }
    if (auto* gameplay = m_GameplayManager.Get())
    {
        gameplay->Initialization(stateType);
    }
}

// The choice holds at most until the next pause, resume or quit, each of which sets the same
// screen flag itself.
void GameManager::SetSleepTimeout(bool isNeverSleep)
{
    Engine::Screen::SetNeverSleep(isNeverSleep);
}

void GameManager::StateManager_OnStateChanged(Data::StateType stateType)
{
    if (auto* interfaces = m_InterfaceManager.Get())
    {
        interfaces->Initialization(stateType);
    }
    // Set on each change but only the first matters, since nothing turns it off again.
    m_IsActive = true;
}

void GameManager::TearDown()
{
    // The handler captures this object, so the subscription must end before the object goes away.
    m_StateChangedSubscription.Reset();
}

} // namespace Brelto::Tidewake::Game
