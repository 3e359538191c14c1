/*
 * Runs a timed camera move as a coroutine: wait, record the camera's pose, blend to the target,
 * then call Stop. The pose and offsets are stored in members once at the start, and ApplyValue
 * turns curve values into a pose from them, so it must not run before they are set.
 */
#include "game/Gameplay/LevelAnimation.h"

#include "game/Cameras/LevelCameraData.h"
#include "game/Gameplay/VoyageClock.h"
#include "game/Tools/Trigonometry.h"

#include <algorithm>

namespace Brelto::Tidewake::Gameplay
{

float LevelAnimation::ShortestOffset(float initial, float target)
{
    // From 350 to 10 the difference of -340 becomes 20; from 10 to 350 it is 340, which becomes
    // -20 below.
    float offset = Tools::Trigonometry::NormalizeAngle360(target - initial);
    if (offset > 180.0f)
    {
        offset -= 360.0f;
    }
    return offset;
}

Engine::Routine LevelAnimation::CO_StartAnimation()
{
    if (m_StartDelay > 0.0f)
    {
        co_await Engine::WaitSeconds{m_StartDelay};
    }
    co_await CO_CameraAnimation();
    Stop();
}

Engine::Routine LevelAnimation::CO_CameraAnimation()
{
    Cameras::LevelCameraData* camera = m_LevelCameraData.Get();
    if (camera == nullptr)
    {
        // Ends this routine alone: CO_StartAnimation still goes on to Stop.
        co_return;
    }
    // The move alone turns the camera while it lasts.
    camera->Chase(false);
    m_InitialAngleX = camera->_AngleX();
    m_InitialAngleY = camera->_AngleY();
    m_InitialZoom = camera->_Zoom();
    m_TargetAngleXOffset = ShortestOffset(m_InitialAngleX, m_TargetAngleX);
    m_TargetAngleYOffset = ShortestOffset(m_InitialAngleY, m_TargetAngleY);
    m_TargetZoomOffset = m_TargetZoom - m_InitialZoom;
    ApplyValue(0.0f, 0.0f);
    float elapsed = 0.0f;
    float p = 0.0f;
    while (p < 1.0f)
    {
        co_await Engine::NextFrame{};
        elapsed += VoyageClock::Step();
        // The lower limit avoids dividing by zero when the duration is 0.
        p = elapsed / std::max(m_RotateDuration, 1e-4f);
        ApplyValue(m_AnimationCurveAngle.Evaluate(p), m_AnimationCurveZoom.Evaluate(p));
    }
    // The last step can overshoot and a curve need not end at 1, so the exact target is set here.
    ApplyValue(1.0f, 1.0f);
}

void LevelAnimation::ApplyValue(float angleValue, float zoomValue)
{
    // Fetched again on each call, because the camera may go away between frames.
    Cameras::LevelCameraData* camera = m_LevelCameraData.Get();
    if (camera == nullptr)
    {
        return;
    }
    const float a = std::clamp(angleValue, 0.0f, 1.0f);
    const float z = std::clamp(zoomValue, 0.0f, 1.0f);
    camera->ChangeRotation(m_InitialAngleX + a * m_TargetAngleXOffset,
                           m_InitialAngleY + a * m_TargetAngleYOffset);
    camera->ChangeZoom(m_InitialZoom + z * m_TargetZoomOffset);
}

} // namespace Brelto::Tidewake::Gameplay
