#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "game/Tools/BaseAnimation.h"

namespace Brelto::Tidewake::Tools
{

// Slides a node along Y between two positions (local, or in the scene), the other axes untouched.
// The eased value is clamped, so an overshooting curve stops at the target.
class MoveYAnimation : public BaseAnimation
{
public:
    Engine::Ref<Engine::GameObject> m_TargetNode;
    bool m_IsLocal = true;
    float m_InitialPositionY = 0.0f;
    float m_TargetPositionY = 0.0f;

    void ManageAnimation(float lerpValue, float value) override;
};

} // namespace Brelto::Tidewake::Tools
