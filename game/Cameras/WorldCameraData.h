#pragma once

#include "engine/Core/Ref.h"
#include "game/Cameras/BaseCameraData.h"

#include <optional>

namespace Brelto::Tidewake::Controls
{
class BaseControlData;
}

namespace Brelto::Tidewake::Cameras
{

// The globe camera: drags turn the globe's pivot, pinches change the orthographic size, and the turn
// slows down as the view zooms in.
class WorldCameraData : public BaseCameraData
{
public:
    WorldCameraData() : BaseCameraData(Data::StateType::World) {}

    float _AngleX() const { return m_AngleX; }
    float _AngleY() const { return m_AngleY; }
    float _Zoom() const { return m_Zoom; }
    glm::vec2 CurrentSpeedRatio() const { return m_CurrentSpeedRatio; }

    void Initialization() override;
    void UpdateCamera() override;
    void Rotate(glm::vec2 angleOffset) override;
    void Zoom(float zoomOffset) override;
    void ManageSpeedRatio();
    // Turns the globe so that the camera looks straight down at a latitude and longitude (degrees).
    void LookAtCoordinates(float latitude, float longitude);

    // Where the view starts when the state begins (latitude, longitude); none keeps the authored start.
    std::optional<glm::vec2> m_StartCoordinates;

    // Rotation speed at the most zoomed-in value.
    glm::vec2 m_SpeedRatioMin{1.0f, 1.0f};

protected:
    Engine::Ref<Controls::BaseControlData> m_WorldControlData;

private:
    float m_AngleX = 0.0f;
    float m_AngleY = 0.0f;
    float m_Zoom = 0.0f;
    glm::vec2 m_CurrentSpeedRatio{1.0f, 1.0f};
};

} // namespace Brelto::Tidewake::Cameras
