#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Controls/BaseControlData.h"
#include "game/Data/Enumerations.h"
#include "game/Patterns/SingletonComponent.h"

#include <functional>
#include <vector>

namespace Brelto::Tidewake::Controls
{

// Tells whether a finger went down on the game area or on the interface, and keeps the control data of
// the current state up to date once per frame.
class ControlManager : public Patterns::SingletonComponent<ControlManager>
{
public:
    Engine::Event<> OnGameDown;
    Engine::Event<> OnUIDown;
    Engine::Event<> OnGameUp;
    Engine::Event<> OnUIUp;

    std::vector<Engine::Ref<BaseControlData>> m_ControlData;
    // Fired once when the player has dragged (frames with movement), or pinched, enough.
    std::function<void()> m_MoveTrigger;
    std::function<void()> m_ZoomTrigger;
    float m_MoveTriggerLimitValue = 60.0f;
    float m_ZoomTriggerLimitValue = 20.0f;
    // While set, input is ignored.
    bool m_Lock = false;

    // Loading and Null park the manager; another state selects its control data unless already current.
    void Initialization(Data::StateType stateType);
    void SetCurrentControl();
    // The first data object of that state, else the first one; null when there is none.
    BaseControlData* GetControlData(Data::StateType controlType) const;
    void UpdateControl();
    void GameDown();
    void GameUp();
    void UIDown();
    void UIUp();
    void ManageControls(bool isLock) { m_Lock = isLock; }
    void ManageTriggers();
    void ResetTutorialValues();

    Data::StateType StateType() const { return m_StateType; }
    BaseControlData* CurrentControl() const { return m_CurrentControl.Get(); }
    bool IsGameDown() const { return m_IsGameDown; }
    bool IsUIDown() const { return m_IsUIDown; }
    float CurrentMoveValue() const { return m_CurrentMoveValue; }
    float CurrentZoomValue() const { return m_CurrentZoomValue; }

private:
    void ReleaseWhileLocked();

    Data::StateType m_StateType = Data::StateType::Null;
    Engine::Ref<BaseControlData> m_CurrentControl;
    bool m_IsGameDown = false;
    bool m_IsUIDown = false;
    float m_CurrentMoveValue = 0.0f;
    float m_CurrentZoomValue = 0.0f;
    bool m_CanLaunchMoveTutorial = true;
    bool m_CanLaunchZoomTutorial = true;
};

} // namespace Brelto::Tidewake::Controls
