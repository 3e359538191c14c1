#pragma once

#include "engine/Core/Ref.h"
#include "game/Cameras/BaseCameraData.h"
#include "game/Cameras/LevelCameraSurroundings.h"

#include <optional>

namespace Brelto::Tidewake::Controls
{
class BaseControlData;
}

namespace Brelto::Tidewake::Cameras
{

// The voyage camera orbits the boat: drags turn the rig's pivot, pinches change the field of view. The pivot
// follows the boat's heave with a lag, and the camera never dips into the sea or into the harbour: it comes
// in along its line to the boat when something solid stands in the way, and rises over the waves, easing
// back out once clear. While a panel stands over the lower part of the screen (a sail's trim), the camera
// turns to a view of what the panel works on and frames it in the screen above the panel, then goes back
// to where it was when the panel closes. Once the departure's move has brought it to the chase view, and
// until the player turns it, it comes round to the quarter its surroundings ask for (the coast in sight, the
// sails' windward side).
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

    // A view framed above a panel: the orbit angles and field of view, and how far above the screen's
    // centre the boat stands, as a share of the half-height.
    struct PanelView
    {
        float m_AngleX = 0.0f;
        float m_AngleY = 0.0f;
        float m_Zoom = 0.0f;
        float m_ScreenLift = 0.0f;
    };
    // The main sail from aft of abeam on the side it is out to, its boom and leech in view; the front sails
    // from forward of abeam on the other side, across to their curve. Both as for sails sheeted out to
    // starboard: FramePanel turns them to the other side for sails out to port. The panels cover the
    // screen below about 0.52 of its height.
    static constexpr PanelView MAIN_SAIL_VIEW{112.0f, 12.0f, 58.0f, 0.36f};
    static constexpr PanelView FRONT_SAIL_VIEW{298.0f, 12.0f, 58.0f, 0.36f};
    // Eases to `view` (on the sails' side, as the surroundings tell it), or back to the view before the
    // first one when none.
    void FramePanel(std::optional<PanelView> view);
    const std::optional<PanelView>& FramedPanel() const { return m_PanelView; }
    float ScreenLift() const { return m_ScreenLift; }
    // Follows the chase quarter the surroundings ask for (on), or stays where it is put (off). A turn by the
    // player ends it until the next departure.
    void Chase(bool on) { m_Chasing = on; }
    bool Chasing() const { return m_Chasing; }
    // Per second: how fast the camera comes round to a panel's view and back.
    float m_PanelSharpness = 7.0f;
    // Per second: how fast, and at most how many degrees, it comes round to another chase quarter.
    float m_ChaseSharpness = 2.0f;
    float m_ChaseTurnRate = 40.0f;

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
    void EasePanel(float step);
    // Comes round, or after the panel goes back, to the chase quarter the surroundings ask for.
    void TurnChase();
    bool m_Chasing = false;
    // The view gone back to is another chase quarter, not the one before a panel.
    bool m_ChaseTurn = false;
    std::optional<PanelView> m_PanelView;
    // Where the camera was when the first panel opened, to go back to.
    std::optional<PanelView> m_ReturnView;
    float m_ScreenLift = 0.0f;
};

} // namespace Brelto::Tidewake::Cameras
