#pragma once

#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"

#include <memory>

namespace Engine
{

class GameObject;
class Scene;
class Transform;

// Behaviour attached to a game object. The scene calls the lifecycle callbacks: Awake once when the
// component joins a running scene (or when the scene is first activated), Start before its first frame,
// Update every frame while it is enabled and its object active, FixedUpdate every physics step,
// OnApplicationPause/OnApplicationQuit for the application, OnDestroy once before it is deleted.
class Component
{
public:
    Component() : m_Alive(std::make_shared<int>(0)) {}
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void Start() {}
    // The base forms note that the component's class has no frame or physics work of its own, so the scene
    // stops calling them (a scene of thousands of widgets would otherwise call as many empty functions a
    // frame).
    virtual void Update() { m_HasUpdate = false; }
    virtual void FixedUpdate() { m_HasFixedUpdate = false; }
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*pause*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    GameObject& GetGameObject() const { return *m_GameObject; }
    Transform& GetTransform() const;
    Scene& GetScene() const;

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // True while the component is enabled and its game object is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return m_Destroyed; }

    // Runs `routine` until its first wait, then once per frame; it stops when this component is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    // Stops the routine if it is still running and clears the handle.
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    bool IsRoutineRunning(const RoutineHandle& handle) const;

    template <typename T> Ref<T> SelfRef() { return Ref<T>(static_cast<T*>(this), m_Alive); }
    std::weak_ptr<void> AliveToken() const { return m_Alive; }

private:
    friend class GameObject;
    friend class Scene;
    GameObject* m_GameObject = nullptr;
    std::shared_ptr<int> m_Alive;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_Destroyed = false;
    bool m_HasUpdate = true;
    bool m_HasFixedUpdate = true;
};

// A weak handle to `component`, or an empty one for null.
template <typename T> Ref<T> RefTo(T* component)
{
    return component != nullptr ? component->template SelfRef<T>() : Ref<T>();
}

} // namespace Engine
