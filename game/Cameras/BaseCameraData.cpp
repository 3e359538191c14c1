/*
 * Shared helpers for the camera rigs: they limit a value, stand the rig at its distance, aim the
 * camera, and switch or zoom the main camera along with its children. An empty reference is
 * skipped, so a partly filled rig updates what it has.
 */
#include "game/Cameras/BaseCameraData.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"

#include <algorithm>

namespace Brelto::Tidewake::Cameras
{

float BaseCameraData::ClampLimits(float value, float lower, float upper)
{
    // With swapped limits, lower 60 and upper 30, a value of 70 or 45 gives 30 and a value of 20
    // gives 60.
    if (value >= lower)
    {
        return std::min(value, upper);
    }
    return value > upper ? upper : lower;
}

void BaseCameraData::SetPosition()
{
    if (Engine::GameObject* parent = m_DefaultParent.Get())
    {
        // The position is local, so the rig keeps its distance while whatever holds it turns;
        // distance 10 and offset (0, 2, 0) give (0, 2, -10).
        parent->GetTransform().m_LocalPosition =
            glm::vec3(0.0f, 0.0f, -1.0f) * m_DefaultDistance + m_PositionOffset;
    }
}

void BaseCameraData::SetRotation()
{
    if (Engine::Camera* camera = m_Camera.Get())
    {
        camera->LookAt(m_TargetOffset);
    }
}

void BaseCameraData::ManageCamera(bool enabled)
{
    if (Engine::Camera* camera = m_Camera.Get())
    {
        camera->SetEnabled(enabled);
    }
    for (const auto& child : m_CameraChildren)
    {
        if (Engine::Camera* camera = child.Get())
        {
            camera->SetEnabled(enabled);
        }
    }
}

void BaseCameraData::ApplyFieldOfView(float zoom)
{
    if (Engine::Camera* camera = m_Camera.Get())
    {
        camera->SetFieldOfView(zoom);
    }
    for (const auto& child : m_CameraChildren)
    {
        if (Engine::Camera* camera = child.Get())
        {
            camera->SetFieldOfView(zoom);
        }
    }
}

void BaseCameraData::ApplyOrthographicSize(float zoom)
{
    if (Engine::Camera* camera = m_Camera.Get())
    {
        camera->SetOrthographicSize(zoom);
    }
    for (const auto& child : m_CameraChildren)
    {
        if (Engine::Camera* camera = child.Get())
        {
            camera->SetOrthographicSize(zoom);
        }
    }
}

} // namespace Brelto::Tidewake::Cameras
