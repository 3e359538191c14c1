#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Engine
{

// Builds the content of a freshly created game object: the code form of an authored template.
using Prefab = std::function<void(GameObject&)>;

// Owns every game object and runs the component lifecycle and the routines.
class Scene
{
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // The scene whose objects `FindObjectOfType` searches when called without a scene.
    static Scene* Active() { return s_Active; }

    GameObject& CreateGameObject(std::string name, GameObject* parent = nullptr);
    // Creates an object and lets `prefab` build its content; Awake runs on its components once the scene is
    // activated (at once if it already is).
    GameObject& Instantiate(const Prefab& prefab, std::string name, GameObject* parent = nullptr);
    // Destroys the object, its children and their components at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    // Wakes every component created so far, in creation order; later components wake when added.
    void Activate();
    bool IsActivated() const { return m_Activated; }

    // One frame: Start for components that have not started, Update, then routines, then pending destroys.
    void Update(float deltaTime);
    void FixedUpdate();
    void SendApplicationPause(bool pause);
    void SendApplicationQuit();
    // Destroys every object now (OnDestroy is called on every component).
    void Clear();

    // Fired by the renderer as it starts a frame of this scene, before it gathers what to draw. What only the
    // picture shows (the sky's clouds turning, lamps facing the camera) is brought up to date here, so the
    // frames that are never drawn (a headless voyage, the simulation of `sail` and `balance`) pay nothing
    // for it.
    Event<> OnBeforeDraw;

    // The first live component of type T, in creation order of the objects; kept like FindObjectsOfType.
    template <typename T> T* FindObjectOfType() const
    {
        const std::vector<void*>& found = Found<T>();
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }

    // Every live component of type T, in creation order of their objects. The answer is kept until the
    // scene's objects or components change (an object or component created or destroyed), so asking every
    // frame costs a scan only when something changed.
    template <typename T> std::vector<T*> FindObjectsOfType() const
    {
        const std::vector<void*>& found = Found<T>();
        std::vector<T*> result;
        result.reserve(found.size());
        for (void* each : found)
        {
            result.push_back(static_cast<T*>(each));
        }
        return result;
    }

    // True when `test` holds for a live component of type T (looked at in the order FindObjectsOfType gives,
    // without copying the list); `test` must not create or destroy objects or components.
    template <typename T, typename Test> bool AnyObjectOfType(Test&& test) const
    {
        for (void* each : Found<T>())
        {
            if (test(*static_cast<T*>(each)))
            {
                return true;
            }
        }
        return false;
    }

    GameObject* FindGameObject(const std::string& name) const;
    std::size_t ObjectCount() const { return m_Objects.size(); }

    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle& handle);
    bool IsRoutineRunning(const RoutineHandle& handle) const;
    void StopRoutinesOf(const Component& owner);
    void StopRoutinesInHierarchy(const GameObject& object);
    std::size_t RunningRoutineCount() const;

private:
    friend class GameObject;
    friend class Transform;
    void WakeComponent(Component& component);
    void MarkDestroyed(GameObject& object);
    void DestroyComponentNow(Component& component);
    void FlushDestroyed();
    // The components a frame or a physics step may call, in the order of their objects: rebuilt only when
    // the scene's objects, components or activity changed, or a component was started or found to have no
    // Update or FixedUpdate of its own.
    void RefreshCallLists();
    // The live components of type T (held untyped), scanned again only when the structure changed.
    template <typename T> const std::vector<void*>& Found() const
    {
        TypeCache& cache = m_TypeCaches[std::type_index(typeid(T))];
        if (!cache.m_Valid || cache.m_Structure != m_Structure)
        {
            cache.m_Found.clear();
            for (const auto& object : m_Objects)
            {
                if (object->IsDestroyed())
                {
                    continue;
                }
                for (const auto& component : object->GetComponents())
                {
                    if (auto* typed = dynamic_cast<T*>(component.get());
                        typed != nullptr && !component->IsDestroyed())
                    {
                        cache.m_Found.push_back(typed);
                    }
                }
            }
            cache.m_Structure = m_Structure;
            cache.m_Valid = true;
        }
        return cache.m_Found;
    }
    // An object or a component was created or destroyed: what FindObjectsOfType kept is out of date.
    void StructureChanged() { ++m_Structure; }
    // An object was shown, hidden or moved to another parent: which objects are active may have changed.
    void ActivityChanged() { ++m_Activity; }

    struct RunningRoutine
    {
        std::uint64_t m_Id = 0;
        Component* m_Owner = nullptr;
        Routine m_Routine;
        bool m_Stopped = false;
    };

    static Scene* s_Active;
    std::vector<std::unique_ptr<GameObject>> m_Objects;
    std::vector<std::unique_ptr<RunningRoutine>> m_Routines;
    std::vector<Component*> m_PendingComponentDestroys;
    std::uint64_t m_NextRoutineId = 0;
    bool m_Activated = false;
    bool m_HasPendingDestroys = false;

    // What FindObjectsOfType found for a type (as T*, held untyped), and the structure it was found in.
    struct TypeCache
    {
        std::vector<void*> m_Found;
        std::uint64_t m_Structure = 0;
        bool m_Valid = false;
    };
    std::uint64_t m_Structure = 0;
    // Changes of activity so far: while it stays the same, what an object found of its own activity in the
    // hierarchy still holds.
    std::uint64_t m_Activity = 0;
    mutable std::unordered_map<std::type_index, TypeCache> m_TypeCaches;
    std::vector<Component*> m_FrameCalls;
    std::vector<Component*> m_StepCalls;
    std::uint64_t m_CallListsStructure = 0;
    std::uint64_t m_CallListsActivity = 0;
    bool m_CallListsValid = false;
    std::vector<Component*> m_FrameComponents;
    std::vector<Component*> m_StepComponents;
};

} // namespace Engine
