#pragma once

#include "engine/Core/Ref.h"
#include "game/Cameras/BaseCameraData.h"

namespace Brelto::Tidewake::Controls
{
class BaseControlData;
}

namespace Brelto::Tidewake::Cameras
{

// The voyage camera orbits the boat: drags turn the rig's pivot, pinches change the field of view.
class LevelCameraData : public BaseCameraData
{
public:
    LevelCameraData() : BaseCameraData(Data::StateType::Level) {}

    float _AngleX() const { return m_AngleX; }
    float _AngleY() const { return m_AngleY; }
    float _Zoom() const { return m_Zoom; }

    void Initialization() override;
    void UpdateCamera() override;
    void Rotate(glm::vec2 angleOffset) override;
    void Zoom(float zoomOffset) override;
    void ChangeRotation(float angleX, float angleY);
    // Sets an absolute zoom value under the same limits (the voyage's start animation).
    void ChangeZoom(float zoom);

private:
    Engine::Ref<Controls::BaseControlData> m_LevelControlData;
    float m_AngleX = 0.0f;
    float m_AngleY = 0.0f;
    float m_Zoom = 0.0f;
};

} // namespace Brelto::Tidewake::Cameras
