#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "game/Tools/BaseAnimation.h"

namespace Brelto::Tidewake::Tools
{

// Turns a node about z between two angles in degrees (local, or in the scene), keeping its x and y angles.
// The eased value is clamped.
class RotationZAnimation : public BaseAnimation
{
public:
    Engine::Ref<Engine::GameObject> m_TargetNode;
    bool m_IsLocal = true;
    float m_InitialRotationZ = 0.0f;
    float m_TargetRotationZ = 0.0f;

    void ManageAnimation(float lerpValue, float value) override;
};

} // namespace Brelto::Tidewake::Tools
