#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Gameplay
{

// One end of the voyage on a line through the boat: the harbour model rides on its root while the voyage
// progress moves it from its initial to its target position along the line. The line is the scene's Z
// axis turned by m_Bearing degrees about the vertical through the boat (the scene's origin), and the
// harbour is turned with it, so it keeps facing the boat.
class LevelHarbor : public Engine::Component
{
public:
    Engine::Ref<Engine::GameObject> m_Root;
    float m_InitialPositionZ = 0.0f;
    float m_TargetPositionZ = 0.0f;
    float m_InitialRatio = 0.0f;
    float m_DistanceRatio = 1.0f;
    float m_Bearing = 0.0f;
    // The harbour's own turn about the vertical, before the bearing's.
    float m_FacingYaw = 0.0f;
    // The share of the move over which the harbour rises from flat on the sea to its full height, as a coast
    // comes up over the horizon (0: at its full height all along).
    float m_RiseShare = 0.0f;

    Engine::GameObject* Root() const { return m_Root.Get(); }
    // Places the harbour at clamp01(value) of the way from its initial to its target position.
    void Move(float value);
    // Places the harbour `positionZ` along the line of `bearing`, at `height` of its full height.
    void Place(float positionZ, float bearing, float height = 1.0f);
    // The value of the move for a voyage progress.
    float MoveValue(float progress) const;
    virtual void Stop() {}
};

} // namespace Brelto::Tidewake::Gameplay
