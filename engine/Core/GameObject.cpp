/*
 * Handles the parts of a game object that depend on its scene: attaching components, and showing
 * or hiding a whole subtree.
 */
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
    // Children keep raw pointers to their parent, so these are cleared before the transform goes
    // away.
    for (Transform* child : m_Transform.m_Children)
    {
        child->m_Parent = nullptr;
    }
    m_Scene->ActivityChanged();
}

bool GameObject::IsActiveInHierarchy() const
{
    // Kept until an object is shown, hidden or moved to another parent anywhere in the scene.
    const std::uint64_t now = m_Scene->m_Activity + 1;
    // The one added to the counter keeps a fresh object's 0 from matching, so the first call
    // computes the answer.
    if (m_ActivityChecked != now)
    {
        const Transform* parent = m_Transform.GetParent();
        m_ActiveInHierarchy =
            m_Active && (parent == nullptr || parent->GetGameObject().IsActiveInHierarchy());
        m_ActivityChecked = now;
    }
    return m_ActiveInHierarchy;
}

void GameObject::SetActive(bool active)
{
    if (m_Active == active)
    {
        return;
    }
    const bool wasActive = IsActiveInHierarchy();
    m_Active = active;
    m_Scene->ActivityChanged();
    const bool isActive = IsActiveInHierarchy();
    // Under a hidden parent the object stays inactive either way, so only its own flag changes and
    // no callbacks run.
    if (wasActive == isActive)
    {
        return;
    }
    // Routines of the subtree stop before the first OnDisable runs.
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
    // The owner must be set before waking, as Awake may ask for it. Before the scene is activated,
    // waking is left to Scene::Activate.
    component->m_GameObject = this;
    Component& added = *component;
    m_Components.push_back(std::move(component));
    m_Scene->StructureChanged();
    if (m_Scene->IsActivated())
    {
        m_Scene->WakeComponent(added);
    }
}

} // namespace Engine
