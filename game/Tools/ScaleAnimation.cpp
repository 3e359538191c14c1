/*
 * Sets a node's local scale from the eased value: from 1 to 3, 0.5 gives 2.
 */
#include "game/Tools/ScaleAnimation.h"

namespace Brelto::Tidewake::Tools
{

void ScaleAnimation::ManageAnimation(float /*lerpValue*/, float value)
{
    if (Engine::GameObject* node = m_TargetNode.Get())
    {
        node->GetTransform().m_LocalScale = m_StartScale + value * (m_EndScale - m_StartScale);
    }
}

} // namespace Brelto::Tidewake::Tools
