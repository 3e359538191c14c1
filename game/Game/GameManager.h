#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Data/Enumerations.h"
#include "game/Patterns/SingletonComponent.h"

namespace Brelto::Tidewake::Data
{
// Names are enough here: the header holds these types through pointers and references only, and
// GameManager.cpp includes their definitions.
class SaveManager;
}
namespace Brelto::Tidewake::Interfaces
{
class InterfaceManager;
}
namespace Brelto::Tidewake::Cameras
{
class CameraManager;
}
namespace Brelto::Tidewake::Controls
{
class ControlManager;
}
namespace Brelto::Tidewake::Tools
{
class AudioManager;
class LocalizationManager;
} // namespace Brelto::Tidewake::Tools

namespace Brelto::Tidewake::Game
{

class CsvHelperManager;
class StateManager;
class GameplayManager;
class NotificationsManager;
class StoreReviewManager;
class GameServicesManager;
class TotalHoursController;

// Entry into the game's logic: wakes every manager in a fixed order, keeps the state, and drives the
// per-frame loop. Nothing else in the game updates itself.
class GameManager : public Patterns::SingletonComponent<GameManager>
{
public:
    // Filled by name rather than passed as thirteen arguments; a field left null gives an empty
    // reference whose steps are skipped.
    struct Managers
    {
        CsvHelperManager* m_CsvHelperManager = nullptr;
        Data::SaveManager* m_SaveManager = nullptr;
        StateManager* m_StateManager = nullptr;
        Interfaces::InterfaceManager* m_InterfaceManager = nullptr;
        Cameras::CameraManager* m_CameraManager = nullptr;
        Controls::ControlManager* m_ControlManager = nullptr;
        GameplayManager* m_GameplayManager = nullptr;
        Tools::AudioManager* m_AudioManager = nullptr;
        NotificationsManager* m_NotificationsManager = nullptr;
        Tools::LocalizationManager* m_LocalizationManager = nullptr;
        StoreReviewManager* m_ReviewManager = nullptr;
        GameServicesManager* m_GameServicesManager = nullptr;
        TotalHoursController* m_TotalHoursController = nullptr;
    };

    // The scene wires the managers before it wakes.
    void SetManagers(const Managers& managers);

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;
    // The voyage at sea, if any, written to the saved game now.
    void KeepVoyage();

    void GoToLoading();
    void GoToHangar();
    void GoToWorld();
    void GoToLevel();
    void OpenSatelite();
    void CloseSatelite();
    void EndLevel();
    // Switches controls, camera and gameplay to the state, in that order.
    void StateChanged(Data::StateType stateType);
    void SetSleepTimeout(bool isNeverSleep);

    // Called by the subscription made in WakeUp; its first call lets the frame loop run.
    void StateManager_OnStateChanged(Data::StateType stateType);

    bool IsActive() const { return m_IsActive; }

protected:
    void WakeUp() override;
    void TearDown() override;

private:
    // Read through Get and checked for null before use, so no step depends on a manager being
    // present.
    Engine::Ref<CsvHelperManager> m_CsvHelperManager;
    Engine::Ref<Data::SaveManager> m_SaveManager;
    Engine::Ref<StateManager> m_StateManager;
    Engine::Ref<Interfaces::InterfaceManager> m_InterfaceManager;
    Engine::Ref<Cameras::CameraManager> m_CameraManager;
    Engine::Ref<Controls::ControlManager> m_ControlManager;
    Engine::Ref<GameplayManager> m_GameplayManager;
    Engine::Ref<Tools::AudioManager> m_AudioManager;
    Engine::Ref<NotificationsManager> m_NotificationsManager;
    Engine::Ref<Tools::LocalizationManager> m_LocalizationManager;
    Engine::Ref<StoreReviewManager> m_ReviewManager;
    Engine::Ref<GameServicesManager> m_GameServicesManager;
    Engine::Ref<TotalHoursController> m_TotalHoursController;
    // Update returns at once while this is false, so no manager is driven before the first state
    // is announced.
    bool m_IsActive = false;
    // Has to end with this object, whose pointer the callback captures; TearDown resets it.
    Engine::Subscription m_StateChangedSubscription;
};

} // namespace Brelto::Tidewake::Game
