/*
 * Places a node between two Y positions by the eased value: from 200 down to 0, 0.25 gives 150.
 */
#include "game/Tools/MoveYAnimation.h"

#include "engine/Math/Mathf.h"

namespace Brelto::Tidewake::Tools
{

void MoveYAnimation::ManageAnimation(float /*lerpValue*/, float value)
{
    Engine::GameObject* node = m_TargetNode.Get();
    if (node == nullptr)
    {
        return;
    }
    const float position =
        m_InitialPositionY + Engine::Mathf::Clamp01(value) * (m_TargetPositionY - m_InitialPositionY);
    Engine::Transform& transform = node->GetTransform();
    if (m_IsLocal)
    {
        transform.m_LocalPosition.y = position;
        return;
    }
    // The whole world position is read and set again, so x and z keep their values.
    glm::vec3 world = transform.WorldPosition();
    world.y = position;
    transform.SetWorldPosition(world);
}

} // namespace Brelto::Tidewake::Tools
