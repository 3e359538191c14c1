#include "game/Cameras/LevelCameraData.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "engine/Time/Time.h"
#include "game/Controls/ControlManager.h"

#include <algorithm>
#include <cmath>

namespace Brelto::Tidewake::Cameras
{

namespace
{
// A resumed frame may carry a long pause: the camera's easing never takes more than this at once.
constexpr float MAX_FOLLOW_STEP = 0.05f;
// The camera rises over a wave coming at it faster than it sinks back after one.
constexpr float RISE_SHARPNESS = 8.0f;
// The waves looked out for around the camera, so a crest just ahead does not fill the view.
constexpr float WAVE_LOOKOUT = 3.0f;

float Ease(float sharpness, float step)
{
    // The share of a gap closed in one step: sharpness 8 over 0.05 s gives about 0.33. Because it
    // is exponential, two half steps close as much as one whole step, whatever the frame rate.
    return 1.0f - std::exp(-sharpness * step);
}
} // namespace

void LevelCameraData::Initialization()
{
    auto* controls = Controls::ControlManager::Instance();
    m_LevelControlData = Engine::RefTo(controls != nullptr ? controls->CurrentControl() : nullptr);
    m_AngleX = 0.0f;
    m_AngleY = m_LimitAxis.y;
    const LevelCameraSurroundings* surroundings = m_Surroundings.Get();
    m_Pivot = surroundings != nullptr ? surroundings->FollowPoint() : glm::vec3(0.0f);
    m_Arm = 1.0f;
    m_Lift = 0.0f;
    m_PanelView.reset();
    m_ReturnView.reset();
    m_ScreenLift = 0.0f;
    m_Chasing = false;
    m_ChaseTurn = false;
    m_Zoom = m_InitialZoom;
    Rotate(m_InitialRotation);
    Zoom(0.0f);
    SetPosition();
    SetRotation();
    PlaceCamera();
}

void LevelCameraData::UpdateCamera()
{
    if (const Controls::BaseControlData* controls = m_LevelControlData.Get())
    {
        Rotate(controls->Delta());
        Zoom(controls->ZoomOffset());
    }
    if (m_Chasing)
    {
        TurnChase();
    }
    const float step = std::clamp(Engine::Time::DeltaTime(), 0.0f, MAX_FOLLOW_STEP);
    EasePanel(step);
    Follow(step);
}

void LevelCameraData::FramePanel(std::optional<PanelView> view)
{
    if (view && !m_PanelView && !m_ReturnView)
    {
        m_ReturnView = PanelView{m_AngleX, m_AngleY, m_Zoom, 0.0f};
    }
    if (view)
    {
        m_ChaseTurn = false;
    }
    const LevelCameraSurroundings* surroundings = m_Surroundings.Get();
    if (view && surroundings != nullptr && surroundings->SailsSide() < 0)
    {
        view->m_AngleX = 360.0f - view->m_AngleX;
    }
    m_PanelView = view;
}

void LevelCameraData::TurnChase()
{
    const LevelCameraSurroundings* surroundings = m_Surroundings.Get();
    const std::optional<float> angle = surroundings != nullptr ? surroundings->ChaseAngle() : std::nullopt;
    if (!angle)
    {
        return;
    }
    // Where the camera is going, or is, when no panel is open.
    const float heading = m_ReturnView ? m_ReturnView->m_AngleX : m_AngleX;
    if (std::abs(std::fmod(*angle - heading + 540.0f, 360.0f) - 180.0f) < 1.0f)
    {
        return;
    }
    if (m_ReturnView)
    {
        m_ReturnView->m_AngleX = *angle;
    }
    else
    {
        m_ReturnView = PanelView{*angle, m_AngleY, m_Zoom, m_ScreenLift};
        m_ChaseTurn = true;
    }
}

void LevelCameraData::EasePanel(float step)
{
    const std::optional<PanelView>& goal = m_PanelView ? m_PanelView : m_ReturnView;
    if (!goal)
    {
        return;
    }
    // Round to another chase quarter slowly, as a camera operator would; to a panel's view and back briskly.
    // The short way round.
    const float turn = std::fmod(goal->m_AngleX - m_AngleX + 540.0f, 360.0f) - 180.0f;
    if (m_ChaseTurn && !m_PanelView)
    {
        // Only round the boat, keeping its height and field of view.
        const float limit = m_ChaseTurnRate * step;
        if (std::abs(turn) < 0.5f)
        {
            ChangeRotation(goal->m_AngleX, m_AngleY);
            m_ReturnView.reset();
            m_ChaseTurn = false;
            return;
        }
        ChangeRotation(m_AngleX + std::clamp(turn * Ease(m_ChaseSharpness, step), -limit, limit), m_AngleY);
        return;
    }
    const float ease = Ease(m_PanelSharpness, step);
    ChangeRotation(m_AngleX + turn * ease, m_AngleY + (goal->m_AngleY - m_AngleY) * ease);
    ChangeZoom(m_Zoom + (goal->m_Zoom - m_Zoom) * ease);
    m_ScreenLift += (goal->m_ScreenLift - m_ScreenLift) * ease;
    if (!m_PanelView && std::abs(turn) < 0.5f && std::abs(goal->m_Zoom - m_Zoom) < 0.2f &&
        m_ScreenLift < 0.005f)
    {
        ChangeRotation(goal->m_AngleX, goal->m_AngleY);
        ChangeZoom(goal->m_Zoom);
        m_ScreenLift = 0.0f;
        m_ReturnView.reset();
        m_ChaseTurn = false;
    }
}

void LevelCameraData::Rotate(glm::vec2 angleOffset)
{
    if (angleOffset != glm::vec2(0.0f))
    {
        // The player's own turn: no more coming round on the camera's own until the next departure.
        m_Chasing = false;
        if (m_ChaseTurn && !m_PanelView)
        {
            m_ReturnView.reset();
        }
        m_ChaseTurn = false;
    }
    ChangeRotation(m_AngleX - angleOffset.x * m_SpeedRatio.x, m_AngleY + angleOffset.y * m_SpeedRatio.y);
}

void LevelCameraData::ChangeRotation(float angleX, float angleY)
{
    angleY = ClampLimits(angleY, m_LimitAxis.y, m_LimitAxis.x);
    if (Engine::GameObject* root = m_Root.Get())
    {
        root->GetTransform().SetLocalEulerAngles(glm::vec3(angleY, angleX, 0.0f));
    }
    // fmod keeps the angle small through long turning without changing the direction: 370 becomes
    // 10.
    m_AngleX = std::fmod(angleX, 360.0f);
    m_AngleY = std::fmod(angleY, 360.0f);
    PlaceCamera();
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

void LevelCameraData::Follow(float step)
{
    const LevelCameraSurroundings* surroundings = m_Surroundings.Get();
    Engine::GameObject* root = m_Root.Get();
    if (surroundings != nullptr && root != nullptr)
    {
        m_Pivot += (surroundings->FollowPoint() - m_Pivot) * Ease(m_FollowSharpness, step);
        // The root moves before RigPosition is read, since that takes the rig's world position and
        // has to see the new pivot.
        root->GetTransform().m_LocalPosition = m_Pivot;
        const glm::vec3 target = Target();
        const glm::vec3 rig = RigPosition();
        // In at once when something comes between camera and boat, back out gently once it has gone.
        const float release = Ease(m_ReleaseSharpness, step);
        const float allowed = AllowedArm(target, rig);
        // With m_Arm at 1 and 0.4 allowed, the arm is 0.4 at once; when 1 is allowed again, a 0.05
        // s step at sharpness 1.2 brings it to about 0.43.
        m_Arm = allowed < m_Arm ? allowed : m_Arm + (allowed - m_Arm) * release;
        // The lift is worked out for the shortened arm, not for the rig's full distance.
        const float needed = NeededLift(target + (rig - target) * m_Arm, WAVE_LOOKOUT, m_WaterClearance);
        m_Lift += (needed - m_Lift) * (needed > m_Lift ? Ease(RISE_SHARPNESS, step) : release);
    }
    PlaceCamera();
}

glm::vec3 LevelCameraData::RigPosition() const
{
    const Engine::GameObject* rig = m_DefaultParent.Get();
    return rig != nullptr ? m_Pivot + (rig->GetTransform().WorldPosition() - m_Pivot) * FramingScale()
                          : m_Pivot;
}

glm::vec3 LevelCameraData::Target() const
{
    return m_Pivot + m_TargetOffset * FramingScale();
}

float LevelCameraData::FramingScale() const
{
    const LevelCameraSurroundings* surroundings = m_Surroundings.Get();
    return surroundings != nullptr ? surroundings->FramingScale() : 1.0f;
}

float LevelCameraData::AllowedArm(glm::vec3 target, glm::vec3 rig) const
{
    const LevelCameraSurroundings* surroundings = m_Surroundings.Get();
    return surroundings != nullptr ? surroundings->ClearShare(target, rig, m_ObstacleClearance) : 1.0f;
}

float LevelCameraData::NeededLift(glm::vec3 position, float radius, float clearance) const
{
    const LevelCameraSurroundings* surroundings = m_Surroundings.Get();
    if (surroundings == nullptr)
    {
        return 0.0f;
    }
    // Clearance 1 over a surface at 2 needs height 3: a camera at 2.5 is lifted by 0.5, one at 4
    // by nothing.
    return std::max(0.0f, surroundings->SurfaceHeight(glm::vec2(position.x, position.z), radius) + clearance -
                              position.y);
}

void LevelCameraData::PlaceCamera()
{
    Engine::GameObject* root = m_Root.Get();
    Engine::Camera* camera = m_Camera.Get();
    if (root == nullptr || camera == nullptr || !m_Surroundings)
    {
        return;
    }
    root->GetTransform().m_LocalPosition = m_Pivot;
    const glm::vec3 target = Target();
    const glm::vec3 rig = RigPosition();
    // The eased clearances, never less than what keeps the camera out of the harbour and the sea now.
    glm::vec3 position = target + (rig - target) * std::min(m_Arm, AllowedArm(target, rig));
    position.y += std::max(m_Lift, NeededLift(position, 0.0f, m_WaterClearance * 0.5f));
    camera->GetTransform().SetWorldPosition(position);
    // Looking that much lower, the boat stands higher on the screen, clear of a panel over its lower part.
    const float lower = glm::distance(position, target) * m_ScreenLift *
                        std::tan(glm::radians(0.5f * camera->GetFieldOfView()));
    camera->LookAt(target - glm::vec3(0.0f, lower, 0.0f));
}

} // namespace Brelto::Tidewake::Cameras
