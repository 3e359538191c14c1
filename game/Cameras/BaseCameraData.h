#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "game/Data/Enumerations.h"

#include <glm/glm.hpp>
#include <vector>

namespace Engine
{
class Camera;
class GameObject;
} // namespace Engine

namespace Brelto::Tidewake::Cameras
{

// The camera rig of one state: where it stands, what it looks at, and how drags and pinches turn and zoom
// it. The zoom value is a field of view or an orthographic size, so the strongest zoom is the smaller
// number: it stays between m_LimitZoomMax (lower bound) and m_LimitZoomMin (upper bound).
class BaseCameraData : public Engine::Component
{
public:
    explicit BaseCameraData(Data::StateType stateType = Data::StateType::Hangar) : m_StateType(stateType) {}

    Data::StateType StateType() const { return m_StateType; }
    Engine::Camera* _Camera() const { return m_Camera.Get(); }
    float LimitZoomMin() const { return m_LimitZoomMin; }
    float LimitZoomMax() const { return m_LimitZoomMax; }

    virtual void Initialization() {}
    virtual void UpdateCamera() {}
    virtual void Move(float /*distanceOffset*/) {}
    virtual void Rotate(glm::vec2 /*angleOffset*/) {}
    virtual void Zoom(float /*zoomOffset*/) {}

    void SetPosition();
    void SetRotation();
    void ManageCamera(bool enabled);

    // With lower bound L and upper bound U: min(v, U) when v >= L; otherwise U when v > U, else L. For
    // L <= U this is the ordinary clamp; swapped limits never give a value outside both.
    static float ClampLimits(float value, float lower, float upper);

    Data::StateType m_StateType;
    Engine::Ref<Engine::Camera> m_Camera;
    std::vector<Engine::Ref<Engine::Camera>> m_CameraChildren;
    Engine::Ref<Engine::GameObject> m_DefaultParent;
    glm::vec3 m_PositionOffset{0.0f};
    float m_DefaultDistance = 10.0f;
    Engine::Ref<Engine::GameObject> m_Root;
    glm::vec3 m_TargetOffset{0.0f};
    // y is the lower bound of the vertical angle, x the upper bound.
    glm::vec2 m_LimitAxis{0.0f};
    glm::vec2 m_SpeedRatio{1.0f, 1.0f};
    glm::vec2 m_InitialRotation{0.0f};
    float m_LimitZoomMin = 60.0f;
    float m_LimitZoomMax = 30.0f;
    float m_InitialZoom = 45.0f;
    float m_ZoomRatio = 1.0f;

protected:
    // Applies a zoom value to the main camera and its children.
    void ApplyFieldOfView(float zoom);
    void ApplyOrthographicSize(float zoom);
};

} // namespace Brelto::Tidewake::Cameras
