/*
 * Forwards a component's requests to its game object and scene, and turns changes of its enabled
 * flag into callbacks.
 */
#include "engine/Core/Component.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"

namespace Engine
{

// Needs the owner that GameObject::Attach sets, so it cannot be used in a component's constructor.
Transform& Component::GetTransform() const
{
    return m_GameObject->GetTransform();
}

Scene& Component::GetScene() const
{
    return m_GameObject->GetScene();
}

void Component::SetEnabled(bool enabled)
{
    if (m_Enabled == enabled)
    {
        return;
    }
    m_Enabled = enabled;
    // The flag is kept even when no callback is due; WakeComponent or GameObject::SetActive reads
    // it later and calls OnEnable then.
    if (!m_Awoken || !m_GameObject->IsActiveInHierarchy())
    {
        return;
    }
    if (enabled)
    {
        OnEnable();
    }
    else
    {
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const
{
    return m_Enabled && !m_Destroyed && m_GameObject->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return GetScene().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle)
{
    GetScene().StopRoutine(handle);
}

void Component::StopAllRoutines()
{
    GetScene().StopRoutinesOf(*this);
}

bool Component::IsRoutineRunning(const RoutineHandle& handle) const
{
    return GetScene().IsRoutineRunning(handle);
}

} // namespace Engine
