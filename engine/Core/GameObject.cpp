#include "engine/Core/GameObject.h"

#include "engine/Core/Scene.h"

namespace Engine
{

GameObject::GameObject(Scene& scene, std::string name)
    : m_Scene(&scene), m_Name(std::move(name)), m_Transform(*this), m_Alive(std::make_shared<int>(0))
{
}

GameObject::~GameObject()
{
    m_Transform.SetParent(nullptr);
    for (Transform* child : m_Transform.m_Children)
    {
        child->m_Parent = nullptr;
    }
}

bool GameObject::IsActiveInHierarchy() const
{
    for (const Transform* transform = &m_Transform; transform != nullptr; transform = transform->GetParent())
    {
        if (!transform->GetGameObject().m_Active)
        {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active)
{
    if (m_Active == active)
    {
        return;
    }
    const bool wasActive = IsActiveInHierarchy();
    m_Active = active;
    const bool isActive = IsActiveInHierarchy();
    if (wasActive == isActive)
    {
        return;
    }
    if (!isActive)
    {
        m_Scene->StopRoutinesInHierarchy(*this);
    }
    std::vector<Component*> affected;
    CollectInChildren(affected);
    for (Component* component : affected)
    {
        if (!component->m_Enabled || !component->m_Awoken)
        {
            continue;
        }
        if (isActive)
        {
            component->OnEnable();
        }
        else
        {
            component->OnDisable();
        }
    }
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    component->m_GameObject = this;
    Component& added = *component;
    m_Components.push_back(std::move(component));
    if (m_Scene->IsActivated())
    {
        m_Scene->WakeComponent(added);
    }
}

} // namespace Engine
