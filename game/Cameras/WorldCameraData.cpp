/*
 * Turns a root object under an orthographic camera by the control's drag and sizes the view by its
 * pinch. Zoom also sets the speed ratio that the next Rotate multiplies its drag by, so the two
 * are linked through m_CurrentSpeedRatio. Without a control the view stays as it was last set.
 */
#include "game/Cameras/WorldCameraData.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "game/Controls/ControlManager.h"
#include "game/Tools/FloatExtensions.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace Brelto::Tidewake::Cameras
{

void WorldCameraData::Initialization()
{
    auto* controls = Controls::ControlManager::Instance();
    m_WorldControlData = Engine::RefTo(controls != nullptr ? controls->CurrentControl() : nullptr);
    m_AngleX = 0.0f;
    m_AngleY = 0.0f;
    m_Zoom = m_InitialZoom;
    Rotate(m_InitialRotation);
    Zoom(0.0f);
    SetPosition();
    SetRotation();
    // This comes last because Rotate measures the camera's world position, which SetPosition has
    // just changed.
    if (m_StartCoordinates)
    {
        LookAtCoordinates(m_StartCoordinates->x, m_StartCoordinates->y);
    }
}

void WorldCameraData::LookAtCoordinates(float latitude, float longitude)
{
    // The rig's root turns by (angle Y about X, then angle X about Y): the camera, behind the root along -Z,
    // then sits over the point of that latitude and longitude.
    m_AngleX = -longitude;
    m_AngleY = latitude;
    // A zero drag changes no angle by itself but applies the limits and writes the result to the
    // root.
    Rotate(glm::vec2(0.0f));
}

void WorldCameraData::UpdateCamera()
{
    const Controls::BaseControlData* controls = m_WorldControlData.Get();
    if (controls == nullptr)
    {
        return;
    }
    Rotate(controls->Delta());
    Zoom(controls->ZoomOffset());
}

void WorldCameraData::Rotate(glm::vec2 angleOffset)
{
    float offsetAngle = 0.0f;
    const Engine::Camera* camera = m_Camera.Get();
    Engine::GameObject* root = m_Root.Get();
    if (camera != nullptr && root != nullptr)
    {
        // The vertical limits are shifted by the angle between the camera's direction from the
        // world origin and the root's backward axis: limits of -80 and 80 with an offset of 10
        // become -90 and 70.
        const glm::vec3 a = camera->GetTransform().WorldPosition();
        const glm::vec3 b = -root->GetTransform().Forward();
        const float lengths = glm::length(a) * glm::length(b);
        if (lengths >= 1e-15f)
        {
            // Rounding can push the quotient just past 1, for which acos gives NaN.
            const float cosine = glm::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
            offsetAngle = std::acos(cosine) * 57.29578f;
        }
    }
    const float angleX = m_AngleX - angleOffset.x * m_CurrentSpeedRatio.x;
    const float angleY = ClampLimits(m_AngleY + angleOffset.y * m_CurrentSpeedRatio.y,
                                     m_LimitAxis.y - offsetAngle, m_LimitAxis.x - offsetAngle);
    if (root != nullptr)
    {
        root->GetTransform().SetLocalEulerAngles(glm::vec3(angleY, angleX, 0.0f));
    }
    m_AngleX = angleX;
    m_AngleY = angleY;
}

void WorldCameraData::Zoom(float zoomOffset)
{
    m_Zoom = ClampLimits(m_ZoomRatio * zoomOffset + m_Zoom, m_LimitZoomMax, m_LimitZoomMin);
    ApplyOrthographicSize(m_Zoom);
    ManageSpeedRatio();
}

void WorldCameraData::ManageSpeedRatio()
{
    // Equal limits leave no range to map across, so the full speed applies.
    if (m_LimitZoomMin == m_LimitZoomMax)
    {
        m_CurrentSpeedRatio = m_SpeedRatio;
        return;
    }
    m_CurrentSpeedRatio.x = Tools::FloatExtensions::Remap(m_Zoom, m_LimitZoomMin, m_LimitZoomMax,
                                                          m_SpeedRatio.x, m_SpeedRatioMin.x);
    m_CurrentSpeedRatio.y = Tools::FloatExtensions::Remap(m_Zoom, m_LimitZoomMin, m_LimitZoomMax,
                                                          m_SpeedRatio.y, m_SpeedRatioMin.y);
}

} // namespace Brelto::Tidewake::Cameras
