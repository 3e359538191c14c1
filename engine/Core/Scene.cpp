/*
 * Drives the life of game objects and their components, frame by frame. Components wake on
 * activation, start before their first update and are called from lists rebuilt only when the
 * scene's structure or activity counters move or a call marks the lists stale. Destroying and
 * stopping routines mostly just set flags; the end of Update deletes what was flagged, so raw
 * pointers gathered for a frame hold until then. Activate has to run before Update reaches
 * components that are still asleep.
 */
#include "engine/Core/Scene.h"

#include <algorithm>

namespace Engine
{

Scene* Scene::s_Active = nullptr;

Scene::Scene()
{
    // The newest scene becomes the active one even before Activate, which claims the place again
    // in case another scene was constructed in between.
    s_Active = this;
}

Scene::~Scene()
{
    // Clear runs while s_Active is still set, so an OnDestroy callback can reach this scene
    // through Active. If a later scene has taken the place, it keeps it.
    Clear();
    if (s_Active == this)
    {
        s_Active = nullptr;
    }
}

GameObject& Scene::CreateGameObject(std::string name, GameObject* parent)
{
    // The vector holds unique_ptrs, so the returned reference survives later growth of m_Objects.
    m_Objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    StructureChanged();
    GameObject& object = *m_Objects.back();
    if (parent != nullptr)
    {
        object.GetTransform().SetParent(&parent->GetTransform());
    }
    return object;
}

GameObject& Scene::Instantiate(const Prefab& prefab, std::string name, GameObject* parent)
{
    GameObject& object = CreateGameObject(std::move(name), parent);
    // Calling an empty std::function would throw, so an empty prefab leaves a bare object. The
    // parent is already set when the prefab runs.
    if (prefab)
    {
        prefab(object);
    }
    return object;
}

void Scene::Destroy(GameObject& object)
{
    MarkDestroyed(object);
    m_HasPendingDestroys = true;
}

void Scene::Destroy(Component& component)
{
    // A second entry in the pending list would be read after the first had deleted the component.
    if (component.m_Destroyed)
    {
        return;
    }
    component.m_Destroyed = true;
    StructureChanged();
    m_PendingComponentDestroys.push_back(&component);
    m_HasPendingDestroys = true;
}

// Marks the object and its subtree; an object already marked is skipped with its children, which
// the first call has walked. The components' own flags stay false until the flush, which is why
// the frame and step loops also test the object's flag.
void Scene::MarkDestroyed(GameObject& object)
{
    if (object.m_Destroyed)
    {
        return;
    }
    object.m_Destroyed = true;
    StructureChanged();
    for (Transform* child : object.GetTransform().GetChildren())
    {
        MarkDestroyed(child->GetGameObject());
    }
}

void Scene::Activate()
{
    if (m_Activated)
    {
        return;
    }
    s_Active = this;
    m_Activated = true;
    // Components added while others wake are woken by Attach itself.
    const std::size_t objectCount = m_Objects.size();
    // Indexed because Awake may create objects or components and so reallocate the vectors.
    for (std::size_t i = 0; i < objectCount; ++i)
    {
        GameObject& object = *m_Objects[i];
        const std::size_t componentCount = object.m_Components.size();
        for (std::size_t c = 0; c < componentCount; ++c)
        {
            WakeComponent(*object.m_Components[c]);
        }
    }
}

void Scene::WakeComponent(Component& component)
{
    if (component.m_Awoken || component.m_Destroyed)
    {
        return;
    }
    // Set before the call, so a component reached twice, by Attach and by the loop in Activate,
    // wakes once. One that destroys itself in Awake gets no OnEnable.
    component.m_Awoken = true;
    component.Awake();
    if (!component.m_Destroyed && component.IsActiveAndEnabled())
    {
        component.OnEnable();
    }
}

// Disabled components stay in the lists, since the callers test m_Enabled themselves at each call.
void Scene::RefreshCallLists()
{
    if (m_CallListsValid && m_CallListsStructure == m_Structure && m_CallListsActivity == m_Activity)
    {
        return;
    }
    m_FrameCalls.clear();
    m_StepCalls.clear();
    for (const auto& object : m_Objects)
    {
        if (object->m_Destroyed || !object->IsActiveInHierarchy())
        {
            continue;
        }
        for (const auto& component : object->m_Components)
        {
            if (component->m_Destroyed)
            {
                continue;
            }
            // An unstarted component is listed whatever its m_HasUpdate says, because Start is
            // called from this list. One without its own Update is called once: in frame 1 the
            // base Update clears m_HasUpdate, and the rebuild in frame 2 leaves it out.
            if (!component->m_Started || component->m_HasUpdate)
            {
                m_FrameCalls.push_back(component.get());
            }
            if (component->m_HasFixedUpdate)
            {
                m_StepCalls.push_back(component.get());
            }
        }
    }
    m_CallListsStructure = m_Structure;
    m_CallListsActivity = m_Activity;
    m_CallListsValid = true;
}

void Scene::Update(float deltaTime)
{
    RefreshCallLists();
    // The components of the objects active as the frame begins; those created during it wait for the next.
    std::vector<Component*>& frameComponents = m_FrameComponents;
    frameComponents.clear();
    for (Component* component : m_FrameCalls)
    {
        if (component->m_Awoken && component->m_Enabled && !component->m_Destroyed &&
            !component->m_GameObject->m_Destroyed)
        {
            frameComponents.push_back(component);
        }
    }
    bool listsChanged = false;
    // All Starts of the frame run before the first Update. A component enabled by another's Start
    // after its own turn here is still unstarted in the second pass, so both its calls wait for
    // the next frame.
    for (std::size_t i = 0; i < frameComponents.size(); ++i)
    {
        Component* component = frameComponents[i];
        if (!component->m_Started && component->IsActiveAndEnabled())
        {
            component->m_Started = true;
            listsChanged = true;
            component->Start();
        }
    }
    for (std::size_t i = 0; i < frameComponents.size(); ++i)
    {
        Component* component = frameComponents[i];
        if (component->m_Started && component->IsActiveAndEnabled())
        {
            component->Update();
            listsChanged = listsChanged || !component->m_HasUpdate;
        }
    }
    if (listsChanged)
    {
        // Only the call lists are dropped; raising m_Structure instead would also make every type
        // cache scan again.
        m_CallListsValid = false;
    }

    // The count is fixed here. A routine started by a component's Update above is stepped in this
    // same frame, while one started by another routine in this loop has already run to its first
    // wait and is stepped next frame.
    const std::size_t routineCount = m_Routines.size();
    for (std::size_t i = 0; i < routineCount && i < m_Routines.size(); ++i)
    {
        RunningRoutine& running = *m_Routines[i];
        if (running.m_Stopped)
        {
            continue;
        }
        if (!running.m_Routine.Step(deltaTime))
        {
            running.m_Stopped = true;
        }
    }
    std::erase_if(m_Routines, [](const auto& running) { return running->m_Stopped; });

    FlushDestroyed();
}

void Scene::FixedUpdate()
{
    RefreshCallLists();
    // A step may create objects (they wait for the next step) but destroys only at the frame's end, so the
    // list holds while it runs; it is copied since a component may still make the scene rebuild it.
    m_StepComponents = m_StepCalls;
    bool listsChanged = false;
    for (Component* component : m_StepComponents)
    {
        // A physics step that comes before the component's first frame passes it over, as Start
        // has not run.
        if (!component->m_GameObject->m_Destroyed && component->m_Started && component->IsActiveAndEnabled())
        {
            component->FixedUpdate();
            listsChanged = listsChanged || !component->m_HasFixedUpdate;
        }
    }
    if (listsChanged)
    {
        m_CallListsValid = false;
    }
}

void Scene::SendApplicationPause(bool pause)
{
    // Objects created by a handler are not told. Disabled components and inactive objects are,
    // since activity is not tested.
    const std::size_t objectCount = m_Objects.size();
    for (std::size_t i = 0; i < objectCount; ++i)
    {
        for (const auto& component : m_Objects[i]->m_Components)
        {
            if (component->m_Awoken && !component->m_Destroyed)
            {
                component->OnApplicationPause(pause);
            }
        }
    }
}

void Scene::SendApplicationQuit()
{
    const std::size_t objectCount = m_Objects.size();
    for (std::size_t i = 0; i < objectCount; ++i)
    {
        for (const auto& component : m_Objects[i]->m_Components)
        {
            if (component->m_Awoken && !component->m_Destroyed)
            {
                component->OnApplicationQuit();
            }
        }
    }
}

void Scene::DestroyComponentNow(Component& component)
{
    // Both callers have set m_Destroyed by now, so StartRoutine refuses any routine that OnDestroy
    // tries to start.
    StopRoutinesOf(component);
    if (component.m_Awoken)
    {
        component.OnDestroy();
    }
    // Released after OnDestroy, so a Ref to the component still resolves during the callback and
    // reads as null afterwards.
    component.m_Alive.reset();
}

void Scene::FlushDestroyed()
{
    while (m_HasPendingDestroys)
    {
        // Cleared first, so a Destroy call made from OnDestroy sets it again and brings another
        // pass.
        m_HasPendingDestroys = false;
        StructureChanged();
        // Moved out because OnDestroy may add to the member list while this one is being walked.
        auto pendingComponents = std::move(m_PendingComponentDestroys);
        m_PendingComponentDestroys.clear();
        for (Component* component : pendingComponents)
        {
            DestroyComponentNow(*component);
            auto& owned = component->m_GameObject->m_Components;
            std::erase_if(owned, [component](const auto& candidate) { return candidate.get() == component; });
        }

        // Collected beforehand, since OnDestroy may create objects and reallocate m_Objects.
        std::vector<GameObject*> doomed;
        for (const auto& object : m_Objects)
        {
            if (object->m_Destroyed)
            {
                doomed.push_back(object.get());
            }
        }
        for (GameObject* object : doomed)
        {
            for (const auto& component : object->m_Components)
            {
                if (!component->m_Alive)
                {
                    continue;
                }
                component->m_Destroyed = true;
                DestroyComponentNow(*component);
            }
            object->m_Alive.reset();
        }
        // Routines go before objects, so the locals of a stopped coroutine are destructed while
        // the components of the doomed objects still exist.
        std::erase_if(m_Routines, [](const auto& running) { return running->m_Stopped; });
        std::erase_if(m_Objects, [](const auto& object) { return object->m_Destroyed; });
    }
}

// Deletes at once instead of at the frame's end. Update and FixedUpdate walk raw component
// pointers, so call this outside them.
void Scene::Clear()
{
    for (const auto& object : m_Objects)
    {
        object->m_Destroyed = true;
    }
    StructureChanged();
    m_HasPendingDestroys = true;
    FlushDestroyed();
    m_Routines.clear();
}

GameObject* Scene::FindGameObject(const std::string& name) const
{
    for (const auto& object : m_Objects)
    {
        // Names need not be unique: the earliest created match wins. An object destroyed this
        // frame is passed over, so a replacement of the same name is found.
        if (!object->IsDestroyed() && object->GetName() == name)
        {
            return object.get();
        }
    }
    return nullptr;
}

RoutineHandle Scene::StartRoutine(Component& owner, Routine routine)
{
    if (!routine.IsValid() || owner.m_Destroyed)
    {
        return {};
    }
    auto running = std::make_unique<RunningRoutine>();
    // Ids begin at 1, which leaves 0 to mean an unset handle.
    running->m_Id = ++m_NextRoutineId;
    running->m_Owner = &owner;
    running->m_Routine = std::move(routine);
    RunningRoutine& started = *running;
    // Listed before Begin, so the routine can already be found and stopped during its first
    // stretch.
    m_Routines.push_back(std::move(running));
    const RoutineHandle handle{started.m_Id};
    // The routine may stop itself or others while it runs to its first wait; look it up again afterwards.
    const bool stillRunning = started.m_Routine.Begin();
    for (auto& candidate : m_Routines)
    {
        if (candidate->m_Id == handle.m_Id && !stillRunning)
        {
            candidate->m_Stopped = true;
        }
    }
    return handle;
}

void Scene::StopRoutine(RoutineHandle& handle)
{
    for (auto& running : m_Routines)
    {
        if (running->m_Id == handle.m_Id)
        {
            // Only flagged: a routine may stop itself, and erasing it here would destroy a
            // coroutine that is still executing.
            running->m_Stopped = true;
        }
    }
    handle.Clear();
}

bool Scene::IsRoutineRunning(const RoutineHandle& handle) const
{
    return handle.IsSet() && std::any_of(m_Routines.begin(), m_Routines.end(),
                                         [&handle](const auto& running)
                                         { return running->m_Id == handle.m_Id && !running->m_Stopped; });
}

void Scene::StopRoutinesOf(const Component& owner)
{
    for (auto& running : m_Routines)
    {
        if (running->m_Owner == &owner)
        {
            running->m_Stopped = true;
        }
    }
}

void Scene::StopRoutinesInHierarchy(const GameObject& object)
{
    for (const auto& component : object.GetComponents())
    {
        StopRoutinesOf(*component);
    }
    for (Transform* child : object.GetTransform().GetChildren())
    {
        StopRoutinesInHierarchy(child->GetGameObject());
    }
}

std::size_t Scene::RunningRoutineCount() const
{
    // Stopped routines stay listed until the next erase, so the list size can be too high: three
    // entries with one flagged count as 2.
    return static_cast<std::size_t>(std::count_if(m_Routines.begin(), m_Routines.end(),
                                                  [](const auto& running) { return !running->m_Stopped; }));
}

} // namespace Engine
