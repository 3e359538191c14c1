/*
 * Places an object in a hierarchy. The fields hold local values, and the world getters rebuild the
 * world pose on demand by walking up the parents. SetWorldPosition and LookAt go the other way,
 * converting a world value back through the parent's pose. Nothing is cached, so a change to a
 * parent shows in its children at the next call.
 */
#include "engine/Core/Transform.h"

#include "engine/Core/Scene.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine
{

void Transform::SetParent(Transform* parent)
{
    // The new parent must not be a descendant of this transform: WorldMatrix and WorldRotation
    // recurse until they meet a null parent.
    if (parent == m_Parent || parent == this)
    {
        return;
    }
    if (m_Parent != nullptr)
    {
        std::erase(m_Parent->m_Children, this);
    }
    m_Parent = parent;
    if (m_Parent != nullptr)
    {
        m_Parent->m_Children.push_back(this);
    }
    GetGameObject().GetScene().ActivityChanged();
}

glm::mat4 Transform::LocalMatrix() const
{
    // The product is translate * rotate * scale, so a point is scaled first, then turned, then
    // moved.
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), m_LocalPosition);
    matrix *= glm::mat4_cast(m_LocalRotation);
    return glm::scale(matrix, m_LocalScale);
}

glm::mat4 Transform::WorldMatrix() const
{
    return m_Parent != nullptr ? m_Parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::WorldPosition() const
{
    return glm::vec3(WorldMatrix()[3]);
}

glm::quat Transform::WorldRotation() const
{
    return m_Parent != nullptr ? m_Parent->WorldRotation() * m_LocalRotation : m_LocalRotation;
}

void Transform::SetWorldPosition(const glm::vec3& position)
{
    if (m_Parent == nullptr)
    {
        m_LocalPosition = position;
        return;
    }
    m_LocalPosition = glm::vec3(glm::inverse(m_Parent->WorldMatrix()) * glm::vec4(position, 1.0f));
}

glm::vec3 Transform::Forward() const
{
    return WorldRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
}

glm::vec3 Transform::Up() const
{
    return WorldRotation() * glm::vec3(0.0f, 1.0f, 0.0f);
}

glm::vec3 Transform::Right() const
{
    return WorldRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up)
{
    const glm::vec3 direction = target - WorldPosition();
    // A target at this very position gives no direction to normalize, so the rotation stays as it
    // was.
    if (glm::length(direction) < 1e-6f)
    {
        return;
    }
    // quatLookAtLH keeps +Z as forward, the convention of this engine.
    glm::quat world = glm::quatLookAtLH(glm::normalize(direction), up);
    // Taking the parent's rotation out leaves the local part, since WorldRotation multiplies it
    // back in front.
    m_LocalRotation = m_Parent != nullptr ? glm::inverse(m_Parent->WorldRotation()) * world : world;
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees)
{
    m_LocalRotation = glm::quat(glm::radians(degrees));
}

glm::vec3 Transform::LocalEulerAngles() const
{
    return glm::degrees(glm::eulerAngles(m_LocalRotation));
}

} // namespace Engine
