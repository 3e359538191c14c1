/*
 * Defines the scene object that owns its components and finds them by type, in itself or down its
 * transform tree. Components enter through AddComponent, and the scene, as a friend, marks and
 * removes them. The searches skip components marked as destroyed, which stay in the list until the
 * scene flushes them.
 */
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine
{

class Scene;

// A named object in the scene with a transform; it owns its components.
class GameObject
{
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& GetName() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    Scene& GetScene() const { return *m_Scene; }
    Transform& GetTransform() { return m_Transform; }
    const Transform& GetTransform() const { return m_Transform; }

    bool IsActiveSelf() const { return m_Active; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return m_Destroyed; }

    // In an activated scene, Awake and possibly OnEnable run before this returns, so values the
    // caller sets on the result come too late for them.
    template <typename T, typename... Args> T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }

    // The cast also matches base classes and interfaces of a component; with several matches, the
    // one added first wins.
    template <typename T> T* GetComponent() const
    {
        for (const auto& component : m_Components)
        {
            if (auto* typed = dynamic_cast<T*>(component.get());
                typed != nullptr && !component->IsDestroyed())
            {
                return typed;
            }
        }
        return nullptr;
    }

    // Searches depth first, this object before its children, and includes inactive objects.
    template <typename T> T* GetComponentInChildren() const
    {
        if (auto* own = GetComponent<T>())
        {
            return own;
        }
        for (Transform* child : m_Transform.GetChildren())
        {
            if (auto* found = child->GetGameObject().GetComponentInChildren<T>())
            {
                return found;
            }
        }
        return nullptr;
    }

    template <typename T> std::vector<T*> GetComponentsInChildren() const
    {
        std::vector<T*> result;
        CollectInChildren(result);
        return result;
    }

    // May include components already marked as destroyed, so callers must check for that.
    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return m_Components; }
    Ref<GameObject> SelfRef() { return Ref<GameObject>(this, m_Alive); }

private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> component);
    template <typename T> void CollectInChildren(std::vector<T*>& result) const
    {
        for (const auto& component : m_Components)
        {
            if (auto* typed = dynamic_cast<T*>(component.get());
                typed != nullptr && !component->IsDestroyed())
            {
                result.push_back(typed);
            }
        }
        for (Transform* child : m_Transform.GetChildren())
        {
            child->GetGameObject().CollectInChildren(result);
        }
    }

    Scene* m_Scene;
    std::string m_Name;
    Transform m_Transform;
    // Declared after the transform and therefore deleted before it, so a component's destructor
    // still finds the transform member alive.
    std::vector<std::unique_ptr<Component>> m_Components;
    // Watched by each Ref to this object; the scene resets it while flushing, and those handles
    // then read as null.
    std::shared_ptr<int> m_Alive;
    bool m_Active = true;
    // Set by the scene on destruction; the object itself is deleted only in a later flush.
    bool m_Destroyed = false;
    // IsActiveInHierarchy's last answer, and the scene's count of activity changes it was found at (plus
    // one; 0 before the first time).
    mutable std::uint64_t m_ActivityChecked = 0;
    mutable bool m_ActiveInHierarchy = true;
};

} // namespace Engine
