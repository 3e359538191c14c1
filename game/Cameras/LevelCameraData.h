#pragma once

#include "engine/Core/Ref.h"
#include "game/Cameras/BaseCameraData.h"
#include "game/Cameras/LevelCameraSurroundings.h"

namespace Brelto::Tidewake::Controls
{
class BaseControlData;
}

namespace Brelto::Tidewake::Cameras
{

// The voyage camera orbits the boat: drags turn the rig's pivot, pinches change the field of view. The pivot
// follows the boat's heave with a lag, and the camera never dips into the sea or into the harbour: it comes
// in along its line to the boat when something solid stands in the way, and rises over the waves, easing
// back out once clear.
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
    // Moves the pivot after the boat and eases the camera's clearances, over `step` seconds, then places it.
    void Follow(float step);

    Engine::Ref<LevelCameraSurroundings> m_Surroundings;
    // Per second: how fast the pivot follows the boat, and how fast the camera gets back out once clear.
    float m_FollowSharpness = 2.0f;
    float m_ReleaseSharpness = 1.2f;
    // Height kept above the highest wave around the camera, and distance kept from anything solid.
    float m_WaterClearance = 1.0f;
    float m_ObstacleClearance = 0.8f;

private:
    // Puts the camera where the rig and the clearances say, looking at the target.
    void PlaceCamera();
    glm::vec3 RigPosition() const;
    glm::vec3 Target() const;
    float FramingScale() const;
    float AllowedArm(glm::vec3 target, glm::vec3 rig) const;
    float NeededLift(glm::vec3 position, float radius, float clearance) const;

    Engine::Ref<Controls::BaseControlData> m_LevelControlData;
    float m_AngleX = 0.0f;
    float m_AngleY = 0.0f;
    float m_Zoom = 0.0f;
    glm::vec3 m_Pivot{0.0f};
    // Share of the rig's distance in use (below 1 while something stands between camera and boat).
    float m_Arm = 1.0f;
    float m_Lift = 0.0f;
};

} // namespace Brelto::Tidewake::Cameras
