#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "game/Tools/BaseAnimation.h"

#include <glm/glm.hpp>

namespace Brelto::Tidewake::Tools
{

// Scales a node between two local scales. The eased value is not clamped: a curve that rises past 1
// makes the node overshoot its end scale (a pop).
class ScaleAnimation : public BaseAnimation
{
public:
    Engine::Ref<Engine::GameObject> m_TargetNode;
    glm::vec3 m_StartScale{0.0f, 0.0f, 0.0f};
    glm::vec3 m_EndScale{1.0f, 1.0f, 1.0f};

    void ManageAnimation(float lerpValue, float value) override;
};

} // namespace Brelto::Tidewake::Tools
