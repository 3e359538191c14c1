#include "game/Cameras/LevelCameraData.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "game/Controls/ControlManager.h"

#include <cmath>

namespace Brelto::Tidewake::Cameras
{

void LevelCameraData::Initialization()
{
    auto* controls = Controls::ControlManager::Instance();
    m_LevelControlData = Engine::RefTo(controls != nullptr ? controls->CurrentControl() : nullptr);
    m_AngleX = 0.0f;
    m_AngleY = m_LimitAxis.y;
    m_Zoom = m_InitialZoom;
    Rotate(m_InitialRotation);
    Zoom(0.0f);
    SetPosition();
    SetRotation();
}

void LevelCameraData::UpdateCamera()
{
    const Controls::BaseControlData* controls = m_LevelControlData.Get();
    if (controls == nullptr)
    {
        return;
    }
    Rotate(controls->Delta());
    Zoom(controls->ZoomOffset());
}

void LevelCameraData::Rotate(glm::vec2 angleOffset)
{
    ChangeRotation(m_AngleX - angleOffset.x * m_SpeedRatio.x, m_AngleY + angleOffset.y * m_SpeedRatio.y);
}

void LevelCameraData::ChangeRotation(float angleX, float angleY)
{
    angleY = ClampLimits(angleY, m_LimitAxis.y, m_LimitAxis.x);
    if (Engine::GameObject* root = m_Root.Get())
    {
        root->GetTransform().SetLocalEulerAngles(glm::vec3(angleY, angleX, 0.0f));
    }
    m_AngleX = std::fmod(angleX, 360.0f);
    m_AngleY = std::fmod(angleY, 360.0f);
}

void LevelCameraData::Zoom(float zoomOffset)
{
    ChangeZoom(m_Zoom + m_ZoomRatio * zoomOffset);
}

void LevelCameraData::ChangeZoom(float zoom)
{
    m_Zoom = ClampLimits(zoom, m_LimitZoomMax, m_LimitZoomMin);
    ApplyFieldOfView(m_Zoom);
}

} // namespace Brelto::Tidewake::Cameras
