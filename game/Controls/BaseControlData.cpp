#include "game/Controls/BaseControlData.h"

#include "game/Controls/ControlSystem.h"

namespace Brelto::Tidewake::Controls
{

void BaseControlData::Initialization()
{
    ResetMove();
    ResetZoom();
}

void BaseControlData::UpdateControl()
{
    if (ControlSystem::IsPointerOverInterface() || ControlSystem::GetUp())
    {
        ResetMove();
        ResetZoom();
        return;
    }
    if (ControlSystem::GetScroll())
    {
        InitialZoom();
    }
    else if (ControlSystem::GetDown())
    {
        InitialMove();
    }
    if (!m_IsZoom)
    {
        Move();
        return;
    }
    HoldMove();
    Zoom();
}

// The camera and the boat row apply the delta every frame, so a delta kept through a pinch would turn
// them on their own; and a drag resumed from where the first finger was before the pinch would jump.
void BaseControlData::HoldMove()
{
    m_Delta = glm::vec2(0.0f);
    if (m_IsMove)
    {
        m_Position = ControlSystem::GetPosition();
    }
}

void BaseControlData::InitialMove()
{
    m_Position = ControlSystem::GetPosition();
    m_IsMove = true;
}

void BaseControlData::Move()
{
    if (!m_IsMove)
    {
        return;
    }
    const glm::vec2 position = ControlSystem::GetPosition();
    m_Delta = m_Position - position;
    m_Position = position;
}

void BaseControlData::InitialZoom()
{
    m_IsZoom = true;
}

void BaseControlData::Zoom()
{
    m_Zoom = ControlSystem::GetScrollValue();
    if (m_Zoom == 0.0f)
    {
        ResetZoom();
    }
}

void BaseControlData::ResetMove()
{
    m_IsMove = false;
    m_Delta = glm::vec2(0.0f);
}

void BaseControlData::ResetZoom()
{
    m_IsZoom = false;
    m_Zoom = 0.0f;
}

} // namespace Brelto::Tidewake::Controls
