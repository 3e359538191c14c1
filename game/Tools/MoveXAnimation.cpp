/*
 * Places a node between two X positions by the eased value: from 100 to 300, a value of 0.25 gives
 * 150.
 */
#include "game/Tools/MoveXAnimation.h"

#include "engine/Math/Mathf.h"

namespace Brelto::Tidewake::Tools
{

void MoveXAnimation::ManageAnimation(float /*lerpValue*/, float value)
{
    Engine::GameObject* node = m_TargetNode.Get();
    if (node == nullptr)
    {
        return;
    }
    const float position =
        m_InitialPositionX + Engine::Mathf::Clamp01(value) * (m_TargetPositionX - m_InitialPositionX);
    Engine::Transform& transform = node->GetTransform();
    if (m_IsLocal)
    {
        transform.m_LocalPosition.x = position;
        return;
    }
    // The whole world position is read and set again, so y and z keep their values.
    glm::vec3 world = transform.WorldPosition();
    world.x = position;
    transform.SetWorldPosition(world);
}

} // namespace Brelto::Tidewake::Tools
