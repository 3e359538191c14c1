/*
 * Describes a node of the object hierarchy: local position, rotation and scale are open to direct
 * writes, and the world matrix, position and axes are worked out from them on each call. SetParent
 * updates both ends of a link, the parent pointer and the parent's child list.
 */
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace Engine
{

class GameObject;

// Position, rotation and scale relative to a parent transform.
class Transform
{
public:
    explicit Transform(GameObject& gameObject) : m_GameObject(&gameObject) {}

    GameObject& GetGameObject() const { return *m_GameObject; }
    Transform* GetParent() const { return m_Parent; }
    const std::vector<Transform*>& GetChildren() const { return m_Children; }
    void SetParent(Transform* parent);

    glm::vec3 m_LocalPosition{0.0f};
    // glm takes w first in this constructor, so this is the identity rotation.
    glm::quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_LocalScale{1.0f};

    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;
    glm::vec3 WorldPosition() const;
    glm::quat WorldRotation() const;
    void SetWorldPosition(const glm::vec3& position);
    glm::vec3 Forward() const;
    glm::vec3 Up() const;
    glm::vec3 Right() const;
    // Turns the transform so that its forward axis (+Z) points at `target`.
    void LookAt(const glm::vec3& target, const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 LocalEulerAngles() const;

private:
    friend class GameObject;
    GameObject* m_GameObject;
    Transform* m_Parent = nullptr;
    // SetParent appends here and erases the pointer again when the child moves away.
    std::vector<Transform*> m_Children;
};

} // namespace Engine
