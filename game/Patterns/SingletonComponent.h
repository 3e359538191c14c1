#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Scene.h"

namespace Brelto::Tidewake::Patterns
{

// Base of every manager: one registered instance per type, reached through Instance().
// A second instance that wakes while the first is alive destroys its own game object and never runs its
// wake or destroy steps. Derived classes put their wake steps in WakeUp() and their destroy steps in
// TearDown(), so the base steps always run first on wake and last on destroy.
template <typename T> class SingletonComponent : public Engine::Component
{
public:
    // The registered instance; when none is registered (or it was destroyed), the active scene is searched.
    static T* Instance()
    {
        if (!s_Instance)
        {
            Engine::Scene* scene = Engine::Scene::Active();
            T* found = scene != nullptr ? scene->FindObjectOfType<T>() : nullptr;
            s_Instance = found != nullptr ? found->template SelfRef<T>() : Engine::Ref<T>();
        }
        return s_Instance.Get();
    }

    void Awake() final
    {
        T* registered = s_Instance.Get();
        if (registered != nullptr && registered != static_cast<T*>(this))
        {
            GetScene().Destroy(GetGameObject());
            return;
        }
        s_Instance = SelfRef<T>();
        m_IsRegistered = true;
        WakeUp();
    }

    void OnDestroy() final
    {
        if (!m_IsRegistered)
        {
            return;
        }
        TearDown();
        if (s_Instance.Get() == static_cast<T*>(this))
        {
            s_Instance = Engine::Ref<T>();
        }
    }

protected:
    virtual void WakeUp() {}
    virtual void TearDown() {}

private:
    static inline Engine::Ref<T> s_Instance;
    bool m_IsRegistered = false;
};

} // namespace Brelto::Tidewake::Patterns
