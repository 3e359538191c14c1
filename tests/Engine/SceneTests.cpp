/*
 * Drives a scene by hand and pins down the order in which components are called, when a creation,
 * destruction, hide or change of parent takes effect, how routines wait and stop, and how the
 * frame time can be overridden. Recorder and Stepper write the calls they override into one shared
 * journal, and a test compares that list with the exact sequence it expects. The journal outlives
 * a test, so the tests that compare it clear it before building their scene. No game loop runs
 * here: a frame passes when a test calls Update, a fixed step when it calls FixedUpdate.
 */
#include "engine/Core/Scene.h"
#include "engine/Time/Time.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

// The list is a static inside the function, built at the first call and shared from then on. The
// returned reference lets components append to the very list a test reads, so entries left by an
// earlier test stay until someone clears them.
std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

// Journals its calls as name and call, such as "a.Awake". It has no FixedUpdate, so fixed steps
// leave no entry from it; Stepper covers those.
class Recorder : public Engine::Component
{
public:
    explicit Recorder(std::string name) : m_Name(std::move(name)) {}
    void Awake() override { Journal().push_back(m_Name + ".Awake"); }
    void Start() override { Journal().push_back(m_Name + ".Start"); }
    void Update() override { Journal().push_back(m_Name + ".Update"); }
    void OnDestroy() override { Journal().push_back(m_Name + ".OnDestroy"); }
    void OnApplicationPause(bool pause) override
    {
        Journal().push_back(m_Name + (pause ? ".Pause" : ".Resume"));
    }

private:
    std::string m_Name;
};

// Its routine passes through a different kind of wait between one progress number and the next, so
// a test can tell from the number alone which wait the routine is held at.
class Waiter : public Engine::Component
{
public:
    // The coroutine keeps the reference, not a copy, so the caller's int must outlive the routine.
    Engine::Routine CO_Steps(int& progress)
    {
        progress = 1;
        co_await Engine::NextFrame{};
        progress = 2;
        co_await Engine::WaitFrames{2};
        progress = 3;
        co_await Engine::WaitSeconds{0.25f};
        progress = 4;
        // The parent is held here until the child has finished: the child writes 5, and only then
        // can the parent write 6.
        co_await CO_Child(progress);
        progress = 6;
    }
    Engine::Routine CO_Child(int& progress)
    {
        // The condition reads m_Go through this each time it is asked, so a test can release the
        // routine from outside by setting the flag. The component has to live as long as the wait
        // does.
        co_await Engine::WaitUntil{[this]
                                   {
                                       return m_Go;
                                   }};
        progress = 5;
    }
    bool m_Go = false;
};

// The second frame shows both sides of a deferred destroy: a gets no further Update, yet its
// OnDestroy comes after b.Update, and the pause sent afterwards reaches b alone.
TEST(Scene, LifecycleOrderAndDeferredDestroy)
{
    Journal().clear();
    Engine::Scene scene;
    auto& a = scene.CreateGameObject("a").AddComponent<Recorder>("a");
    scene.CreateGameObject("b").AddComponent<Recorder>("b");
    EXPECT_TRUE(Journal().empty()) << "nothing wakes before the scene is activated";
    scene.Activate();
    scene.Update(0.016f);
    // Taken before the destroy, so that the same reference can be seen valid during the frame and
    // empty once the next Update has ended it.
    auto ref = a.SelfRef<Recorder>();
    scene.Destroy(a.GetGameObject());
    EXPECT_TRUE(ref) << "destroying takes effect at the end of the frame";
    scene.Update(0.016f);
    EXPECT_FALSE(ref);
    scene.SendApplicationPause(true);
    // The first frame starts both components before it updates either, so a.Start and b.Start
    // stand together ahead of a.Update.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Awake", "b.Awake", "a.Start", "b.Start", "a.Update",
                                                   "b.Update", "b.Update", "a.OnDestroy", "b.Pause"}));
}

TEST(Scene, ComponentsAddedToARunningSceneWakeAtOnceAndPrefabsBuildTheirObject)
{
    Journal().clear();
    Engine::Scene scene;
    scene.Activate();
    auto& root = scene.CreateGameObject("root");
    // The callback fills the new object, which is already named and placed under root by the other
    // two arguments.
    auto& copy = scene.Instantiate(
        [](Engine::GameObject& object)
        {
            object.AddComponent<Recorder>("copy");
            object.GetTransform().m_LocalPosition = {1.0f, 2.0f, 3.0f};
        },
        "copy", &root);
    // There has been no Update yet, so Awake is expected exactly once and Start not at all.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"copy.Awake"}));
    // The parent moves after the child was built, so the world position has to be worked out from
    // the parent's present place: 10 + 1 = 11.
    root.GetTransform().m_LocalPosition = {10.0f, 0.0f, 0.0f};
    EXPECT_FLOAT_EQ(copy.GetTransform().WorldPosition().x, 11.0f);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), copy.GetComponent<Recorder>());
    scene.Destroy(root);
    scene.Update(0.0f);
    EXPECT_EQ(scene.ObjectCount(), 0u) << "children go with their parent";
}

// FindObjectsOfType keeps its answer between changes of the scene: every change that adds or takes away an
// object or a component must show in the next answer, in creation order, and a destroyed one at once.
TEST(Scene, FindObjectsOfTypeFollowsEveryChange)
{
    Engine::Scene scene;
    scene.Activate();
    // Collects the names of the owning objects, not of the recorders, in the order the scene gives
    // them.
    const auto names = [&scene]
    {
        std::vector<std::string> found;
        for (const Recorder* recorder : scene.FindObjectsOfType<Recorder>())
        {
            found.push_back(recorder->GetGameObject().GetName());
        }
        return found;
    };
    auto& first = scene.CreateGameObject("first");
    auto& firstRecorder = first.AddComponent<Recorder>("first");
    EXPECT_EQ(names(), (std::vector<std::string>{"first"}));
    // Asked while there is no Waiter, so that an empty answer has been given for this type; adding
    // one to the child further down must replace it.
    EXPECT_TRUE(scene.FindObjectsOfType<Waiter>().empty());
    auto& parent = scene.CreateGameObject("parent");
    EXPECT_EQ(names(), (std::vector<std::string>{"first"})) << "an object without the component";
    parent.AddComponent<Recorder>("parent");
    auto& child = scene.CreateGameObject("child", &parent);
    child.AddComponent<Recorder>("child");
    child.AddComponent<Waiter>();
    EXPECT_EQ(names(), (std::vector<std::string>{"first", "parent", "child"}));
    EXPECT_EQ(scene.FindObjectsOfType<Waiter>().size(), 1u) << "each type keeps its own answer";
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), &firstRecorder) << "the first, in creation order";
    EXPECT_EQ(scene.FindObjectOfType<Waiter>(), child.GetComponent<Waiter>());
    parent.SetActive(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"first", "parent", "child"})) << "inactive ones count";
    // This destroys the component only. Its object stays in the scene but no longer counts in a
    // search for recorders.
    scene.Destroy(firstRecorder);
    EXPECT_EQ(names(), (std::vector<std::string>{"parent", "child"})) << "a destroyed component, at once";
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), parent.GetComponent<Recorder>());
    // The child hangs under the parent, so its Recorder and its Waiter vanish from the answers
    // too, before a frame has passed.
    scene.Destroy(parent);
    EXPECT_TRUE(names().empty()) << "a destroyed object and its children, at once";
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_TRUE(scene.FindObjectsOfType<Waiter>().empty());
    // Lets the pending destruction finish, so the next search runs on a scene whose old objects
    // are really gone.
    scene.Update(0.0f);
    auto& last =
        scene.Instantiate([](Engine::GameObject& object) { object.AddComponent<Recorder>("last"); }, "last");
    EXPECT_EQ(names(), (std::vector<std::string>{"last"}));
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>().front(), last.GetComponent<Recorder>());
    scene.Clear();
    EXPECT_TRUE(names().empty());
}

// An object's activity in the hierarchy is kept between changes: every show, hide and change of parent,
// anywhere above it, must show at once.
TEST(Scene, ActivityInTheHierarchyFollowsShowsHidesAndNewParents)
{
    Engine::Scene scene;
    auto& top = scene.CreateGameObject("top");
    auto& middle = scene.CreateGameObject("middle", &top);
    auto& leaf = scene.CreateGameObject("leaf", &middle);
    auto& other = scene.CreateGameObject("other");
    // Asking before the first change matters: it gives the scene an answer to keep, which the hide
    // two levels up must then overturn. The checks between the later steps serve the same purpose.
    EXPECT_TRUE(leaf.IsActiveInHierarchy());
    top.SetActive(false);
    EXPECT_FALSE(leaf.IsActiveInHierarchy()) << "hidden two levels up";
    EXPECT_FALSE(middle.IsActiveInHierarchy());
    leaf.GetTransform().SetParent(&other.GetTransform());
    EXPECT_TRUE(leaf.IsActiveInHierarchy()) << "moved under a shown parent";
    other.SetActive(false);
    EXPECT_FALSE(leaf.IsActiveInHierarchy());
    leaf.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(leaf.IsActiveInHierarchy()) << "a root of its own";
    leaf.SetActive(false);
    EXPECT_FALSE(leaf.IsActiveInHierarchy());
    // Showing top brings back middle, which was hidden only through its parent. The leaf is a root
    // by now and was hidden by its own flag, so it stays inactive.
    top.SetActive(true);
    EXPECT_TRUE(middle.IsActiveInHierarchy());
    EXPECT_FALSE(leaf.IsActiveInHierarchy());
}

// Has a Start and a FixedUpdate but no Update, so it shows that a component is started even when
// the frame has nothing else to call on it.
class Stepper : public Engine::Component
{
public:
    explicit Stepper(std::string name) : m_Name(std::move(name)) {}
    void Start() override { Journal().push_back(m_Name + ".Start"); }
    void FixedUpdate() override { Journal().push_back(m_Name + ".Step"); }

private:
    std::string m_Name;
};

// The scene keeps the lists of what it calls each frame and step between changes: every kind of change
// (shown, hidden, disabled, enabled, created, destroyed) is followed at the next frame, and a component with
// only a Start (or only a FixedUpdate) still starts once.
TEST(Scene, FramesAndStepsFollowEveryChangeOfTheScene)
{
    Journal().clear();
    Engine::Scene scene;
    auto& a = scene.CreateGameObject("a").AddComponent<Recorder>("a");
    auto& stepper = scene.CreateGameObject("s").AddComponent<Stepper>("s");
    scene.Activate();
    // Steps come before the frame's Update, as the expected list shows: in frame 1 the step finds
    // s not yet started and writes nothing, while from frame 2 on "s.Step" precedes "a.Update".
    const auto frame = [&]
    {
        scene.FixedUpdate();
        scene.Update(0.016f);
    };
    frame();
    frame();
    a.GetGameObject().SetActive(false);
    frame();
    // a is shown again after it has already started, so the list holds no second "a.Start"; the
    // same goes for s and a when they are enabled again below.
    a.GetGameObject().SetActive(true);
    stepper.SetEnabled(false);
    frame();
    stepper.SetEnabled(true);
    a.SetEnabled(false);
    // Created in a running scene, so "later.Awake" is written here, ahead of the frame that writes
    // its Start and first Update.
    auto& later = scene.CreateGameObject("later", &stepper.GetGameObject()).AddComponent<Recorder>("later");
    frame();
    a.SetEnabled(true);
    scene.Destroy(later.GetGameObject());
    frame();
    frame();
    EXPECT_EQ(Journal(), (std::vector<std::string>{
                             "a.Awake",
                             "a.Start",
                             "s.Start",
                             "a.Update", // frame 1: the steps wait for Start
                             "s.Step",
                             "a.Update", // frame 2
                             "s.Step",   // a hidden
                             "a.Update", // s disabled
                             "later.Awake",
                             "s.Step",
                             "later.Start",
                             "later.Update", // a disabled
                             "s.Step",
                             "a.Update",
                             "later.OnDestroy", // destroyed: skipped at once, gone at the frame's end
                             "s.Step",
                             "a.Update",
                         }));
}

// With frames of 0.1 s the waits can be counted out. NextFrame ends in update 1 and WaitFrames{2}
// in update 3. WaitSeconds{0.25f} holds through updates 4 and 5, which make 0.2 s, and ends in
// update 6 at 0.3 s. The child then waits for m_Go.
TEST(Scene, RoutinesWaitAndStop)
{
    Engine::Scene scene;
    auto& waiter = scene.CreateGameObject("waiter").AddComponent<Waiter>();
    scene.Activate();
    int progress = 0;
    auto handle = waiter.StartRoutine(waiter.CO_Steps(progress));
    EXPECT_EQ(progress, 1) << "a routine runs to its first wait at once";
    scene.Update(0.1f);
    EXPECT_EQ(progress, 2);
    scene.Update(0.1f);
    EXPECT_EQ(progress, 2);
    scene.Update(0.1f);
    EXPECT_EQ(progress, 3);
    scene.Update(0.1f);
    scene.Update(0.1f);
    EXPECT_EQ(progress, 3);
    scene.Update(0.1f);
    EXPECT_EQ(progress, 4);
    scene.Update(0.1f);
    EXPECT_EQ(progress, 4);
    waiter.m_Go = true;
    // Two frames are given for the child to end and the parent to go on; only the result after
    // both is checked, not which frame does which part.
    scene.Update(0.1f);
    scene.Update(0.1f);
    EXPECT_EQ(progress, 6);
    EXPECT_FALSE(waiter.IsRoutineRunning(handle));

    int stopped = 0;
    auto second = waiter.StartRoutine(waiter.CO_Steps(stopped));
    // Stopping also unsets the handle passed in. The routine had run to its first wait, so its
    // number stays at 1 after the next frame.
    waiter.StopRoutine(second);
    EXPECT_FALSE(second.IsSet());
    scene.Update(0.1f);
    EXPECT_EQ(stopped, 1);

    int deactivated = 0;
    auto third = waiter.StartRoutine(waiter.CO_Steps(deactivated));
    // Hidden and shown again with no frame in between: the routine is stopped by the hide itself
    // and is not taken up again by the show.
    waiter.GetGameObject().SetActive(false);
    waiter.GetGameObject().SetActive(true);
    scene.Update(0.1f);
    EXPECT_EQ(deactivated, 1) << "deactivating an object stops its routines";
    EXPECT_FALSE(waiter.IsRoutineRunning(third));
}

// Time is shared by the whole process, so the test resets it at both ends; an override left set
// would change the frame time of later tests.
TEST(Time, FixedFrameDeltaOverridesTheWallClock)
{
    Engine::Time::Reset();
    Engine::Time::SetFixedFrameDelta(0.05f);
    // The overridden delta also decides the fixed steps: two whole ones fit into 0.05 s, whatever
    // clock value is passed in.
    const int steps = Engine::Time::BeginFrame(3.0f);
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.05f);
    EXPECT_EQ(steps, 2);
    Engine::Time::SetFixedFrameDelta(std::nullopt);
    Engine::Time::BeginFrame(5.0f);
    EXPECT_LT(Engine::Time::DeltaTime(), 1.0f) << "a stall is not simulated as one huge step";
    Engine::Time::Reset();
}

} // namespace
