/*
 * Sets a node's z angle between two angles by the eased value: from 0 to 90 degrees, 0.5 gives 45.
 */
#include "game/Tools/RotationZAnimation.h"

#include "engine/Math/Mathf.h"

#include <glm/gtc/quaternion.hpp>

namespace Brelto::Tidewake::Tools
{

void RotationZAnimation::ManageAnimation(float /*lerpValue*/, float value)
{
    Engine::GameObject* node = m_TargetNode.Get();
    if (node == nullptr)
    {
        return;
    }
    const float angle =
        m_InitialRotationZ + Engine::Mathf::Clamp01(value) * (m_TargetRotationZ - m_InitialRotationZ);
    Engine::Transform& transform = node->GetTransform();
    if (m_IsLocal)
    {
        glm::vec3 euler = transform.LocalEulerAngles();
        euler.z = angle;
        transform.SetLocalEulerAngles(euler);
        return;
    }
    glm::vec3 euler = glm::degrees(glm::eulerAngles(transform.WorldRotation()));
    euler.z = angle;
    const glm::quat world(glm::radians(euler));
    const Engine::Transform* parent = transform.GetParent();
    // A world rotation is the parent's times the local one, so multiplying by the parent's inverse
    // on the left gives the local rotation to store. Without a parent the two are the same.
    transform.m_LocalRotation = parent != nullptr ? glm::inverse(parent->WorldRotation()) * world : world;
}

} // namespace Brelto::Tidewake::Tools
