#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/Math/AnimationCurve.h"

namespace Brelto::Tidewake::Cameras
{
class LevelCameraData;
}

namespace Brelto::Tidewake::Gameplay
{

// A camera move of the voyage: after a delay the voyage camera turns the short way to a pose and zooms,
// eased by its curves, then the move reports that it has finished.
class LevelAnimation : public Engine::Component
{
public:
    float m_StartDelay = 0.0f;
    Engine::Ref<Cameras::LevelCameraData> m_LevelCameraData;
    float m_TargetAngleX = 0.0f;
    float m_TargetAngleY = 0.0f;
    float m_TargetZoom = 45.0f;
    float m_RotateDuration = 1.0f;
    Engine::AnimationCurve m_AnimationCurveAngle = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve m_AnimationCurveZoom = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    Engine::Routine CO_StartAnimation();
    Engine::Routine CO_CameraAnimation();
    virtual void Stop() = 0;

    // The signed turn from `initial` to `target` the short way, in (-180, 180].
    static float ShortestOffset(float initial, float target);

protected:
    void ApplyValue(float angleValue, float zoomValue);

    float m_InitialAngleX = 0.0f;
    float m_InitialAngleY = 0.0f;
    float m_InitialZoom = 0.0f;
    float m_TargetAngleXOffset = 0.0f;
    float m_TargetAngleYOffset = 0.0f;
    float m_TargetZoomOffset = 0.0f;
};

} // namespace Brelto::Tidewake::Gameplay
