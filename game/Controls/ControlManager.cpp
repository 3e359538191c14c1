/*
 * Routes the pointer state of each frame to press and release events, for the interface or the
 * game, and then to the control data of the current state. The two press flags remember which side
 * holds the press, so that a pointer crossing over ends it on the side it left. After the data has
 * updated, its drag and pinch are added up until they fire the tutorial callbacks, once per
 * selection of a control.
 */
#include "game/Controls/ControlManager.h"

#include "game/Controls/ControlSystem.h"
#include "game/Game/StateSwitch.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace Brelto::Tidewake::Controls
{

void ControlManager::Initialization(Data::StateType stateType)
{
    if (Game::StateSwitch::Apply(m_StateType, stateType))
    {
        SetCurrentControl();
    }
}

void ControlManager::SetCurrentControl()
{
    ResetTutorialValues();
    BaseControlData* data = GetControlData(m_StateType);
    m_CurrentControl = Engine::RefTo(data);
    if (data != nullptr)
    {
        data->Initialization();
    }
}

BaseControlData* ControlManager::GetControlData(Data::StateType controlType) const
{
    for (const auto& reference : m_ControlData)
    {
        if (BaseControlData* data = reference.Get(); data != nullptr && data->StateType() == controlType)
        {
            return data;
        }
    }
    // With no match the first entry serves, which can still be null if its reference is empty.
    return m_ControlData.empty() ? nullptr : m_ControlData.front().Get();
}

void ControlManager::UpdateControl()
{
    if (m_StateType == Data::StateType::Null)
    {
        return;
    }
    if (m_Lock)
    {
        ReleaseWhileLocked();
        return;
    }
    const bool over = ControlSystem::IsPointerOverInterface();
    const bool down = ControlSystem::GetDown();
    if (over)
    {
        if (down)
        {
            UIDown();
        }
        else if (ControlSystem::GetUp())
        {
            UIUp();
        }
        // A press that began on the game ends as soon as the pointer is over the interface,
        // without waiting for the release.
        if (m_IsGameDown)
        {
            GameUp();
        }
    }
    else
    {
        if (down)
        {
            GameDown();
        }
        else if (ControlSystem::GetUp())
        {
            GameUp();
        }
        if (m_IsUIDown)
        {
            UIUp();
        }
    }

    BaseControlData* data = m_CurrentControl.Get();
    if (data == nullptr)
    {
        return;
    }
    // The update has to come first, so that Delta and ZoomOffset belong to this frame.
    data->UpdateControl();
    if (m_CanLaunchMoveTutorial)
    {
        // Movement counts frames, not distance: a limit of 30 takes 30 frames with a drag, however
        // long each one is; the pinch below adds up amounts.
        m_CurrentMoveValue += glm::length(data->Delta()) > 1e-5f ? 1.0f : 0.0f;
    }
    if (m_CanLaunchZoomTutorial)
    {
        m_CurrentZoomValue += std::fabs(data->ZoomOffset());
    }
    ManageTriggers();
}

// A lock that comes while a finger is down must not leave the last drag and pinch applied frame after
// frame: the camera and the boat row would keep moving on their own. The held press ends and the data
// reads as still until the lock is lifted.
void ControlManager::ReleaseWhileLocked()
{
    if (m_IsGameDown)
    {
        GameUp();
    }
    if (m_IsUIDown)
    {
        UIUp();
    }
    if (BaseControlData* data = m_CurrentControl.Get())
    {
        data->ResetMove();
        data->ResetZoom();
    }
}

void ControlManager::GameDown()
{
    m_IsGameDown = true;
    OnGameDown.Invoke();
}

void ControlManager::GameUp()
{
    m_IsGameDown = false;
    OnGameUp.Invoke();
}

void ControlManager::UIDown()
{
    m_IsUIDown = true;
    OnUIDown.Invoke();
}

void ControlManager::UIUp()
{
    m_IsUIDown = false;
    OnUIUp.Invoke();
}

void ControlManager::ManageTriggers()
{
    if (m_CanLaunchMoveTutorial && m_CurrentMoveValue >= m_MoveTriggerLimitValue)
    {
        // The flag goes down before the callback runs, so a callback that leads back here does not
        // fire twice.
        m_CanLaunchMoveTutorial = false;
        if (m_MoveTrigger)
        {
            m_MoveTrigger();
        }
    }
    if (m_CanLaunchZoomTutorial && m_CurrentZoomValue >= m_ZoomTriggerLimitValue)
    {
        m_CanLaunchZoomTutorial = false;
        if (m_ZoomTrigger)
        {
            m_ZoomTrigger();
        }
    }
}

void ControlManager::ResetTutorialValues()
{
    m_CurrentMoveValue = 0.0f;
    m_CurrentZoomValue = 0.0f;
    m_CanLaunchMoveTutorial = true;
    m_CanLaunchZoomTutorial = true;
}

} // namespace Brelto::Tidewake::Controls
