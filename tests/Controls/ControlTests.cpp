/*
 * Feeds made-up touches, pinches and wheel notches into the input and checks what the controls
 * make of them: press events, drag deltas, zoom offsets and tutorial triggers. The fixture puts
 * one data object per state under a control manager, and each Step runs a whole input frame and
 * then the manager's update, so a result belongs to one frame. Positions go in as window pixels
 * and are judged on a reference canvas; at 1080 by 1920 the two are the same. The main input is
 * shared, so the fixture resets it before and after each test.
 */
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Input/Input.h"
#include "game/Controls/ControlManager.h"
#include "game/Controls/ControlSystem.h"
#include "game/Controls/HangarControlData.h"
#include "game/Controls/LevelControlData.h"
#include "game/Controls/SateliteControlData.h"
#include "game/Controls/WorldControlData.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using namespace Brelto::Tidewake;
using Controls::BaseControlData;
using Controls::ControlManager;
using Controls::ControlSystem;
using Data::StateType;
using Engine::Input;

constexpr float DT = 1.0f / 60.0f;
// Reference pixels above this height are covered by the interface.
constexpr float INTERFACE_FROM_Y = 1500.0f;

template <typename Events> void Frame(Input& input, Events events)
{
    input.BeginFrame(DT);
    events();
    input.EndEvents();
}

// The control manager of the game with its four data objects, fed by the main input at the reference size.
class ControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Main().Reset();
        Main().SetScreenSize({1080, 1920});
        // Stands in for the interface with a plain height limit. The hook is given reference
        // pixels, so the border does not move with the window size.
        Main().SetOverInterfaceHook([](glm::vec2 reference) { return reference.y > INTERFACE_FROM_Y; });
        auto& object = m_Scene.CreateGameObject("ControlManager");
        m_Manager = &object.AddComponent<ControlManager>();
        // Hangar goes in first, since states without data of their own fall back to the first
        // entry.
        m_Hangar = &AddData<Controls::HangarControlData>(object);
        m_World = &AddData<Controls::WorldControlData>(object);
        m_Level = &AddData<Controls::LevelControlData>(object);
        m_Satelite = &AddData<Controls::SateliteControlData>(object);
        m_Scene.Activate();
        m_Manager->Initialization(StateType::Hangar);
        for (auto* event :
             {&m_Manager->OnGameDown, &m_Manager->OnGameUp, &m_Manager->OnUIDown, &m_Manager->OnUIUp})
        {
            const std::string name = event == &m_Manager->OnGameDown ? "GameDown"
                                     : event == &m_Manager->OnGameUp ? "GameUp"
                                     : event == &m_Manager->OnUIDown ? "UIDown"
                                                                     : "UIUp";
            // The name is captured by value because the string lives for one pass of the loop
            // only, while the handler runs during later steps.
            m_Subscriptions.push_back(event->Subscribe([this, name] { m_Events.push_back(name); }));
        }
    }
    void TearDown() override
    {
        // The hook and the touches sit in the shared input and would otherwise reach the next
        // test.
        Main().SetOverInterfaceHook(nullptr);
        Main().Reset();
    }

    template <typename T> T& AddData(Engine::GameObject& parent)
    {
        auto& data = m_Scene.CreateGameObject("Data", &parent).AddComponent<T>();
        m_Manager->m_ControlData.push_back(data.template SelfRef<BaseControlData>());
        return data;
    }

    static Input& Main() { return Input::Main(); }
    // One frame of the game: the frame's touch events, then the controls' step.
    void Step(const std::function<void()>& events = [] {})
    {
        Frame(Main(), events);
        m_Manager->UpdateControl();
    }
    // Hands over the log and leaves it empty, so each check sees just the events since the last
    // call.
    std::vector<std::string> TakeEvents() { return std::exchange(m_Events, {}); }
    BaseControlData& Current() { return *m_Manager->CurrentControl(); }

    Engine::Scene m_Scene;
    ControlManager* m_Manager = nullptr;
    BaseControlData* m_Hangar = nullptr;
    BaseControlData* m_World = nullptr;
    BaseControlData* m_Level = nullptr;
    BaseControlData* m_Satelite = nullptr;
    // Declared after the scene and so destroyed before it, while the manager whose events they
    // belong to still exists.
    std::vector<Engine::Subscription> m_Subscriptions;
    std::vector<std::string> m_Events;
};

using Strings = std::vector<std::string>;

TEST_F(ControlTest, PressesTellTheGameAreaFromTheInterface)
{
    constexpr glm::vec2 GAME{500.0f, 500.0f};
    constexpr glm::vec2 UI{500.0f, 1700.0f};
    // Each gesture is a list of frames: the finger goes down, moves, then lifts, with the events expected.
    struct FrameRow
    {
        char m_Action; // d(own) m(ove) u(p) -(nothing)
        glm::vec2 m_Position;
        Strings m_Events;
    };
    struct Gesture
    {
        const char* m_Name;
        std::vector<FrameRow> m_Frames;
    };
    // A finger that crosses the border ends the press on the side it leaves but starts none on the
    // side it enters. Lifting it then raises the up event of the side it is on, so the slides end
    // in GameUp without a GameDown, or in UIUp without a UIDown.
    const std::vector<Gesture> gestures = {
        {"tap on the game area", {{'d', GAME, {"GameDown"}}, {'-', GAME, {}}, {'u', GAME, {"GameUp"}}}},
        {"tap on a button", {{'d', UI, {"UIDown"}}, {'u', UI, {"UIUp"}}}},
        {"slide off a button",
         {{'d', UI, {"UIDown"}}, {'m', GAME, {"UIUp"}}, {'-', GAME, {}}, {'u', GAME, {"GameUp"}}}},
        {"slide onto the interface",
         {{'d', GAME, {"GameDown"}}, {'m', UI, {"GameUp"}}, {'-', UI, {}}, {'u', UI, {"UIUp"}}}},
    };
    for (const Gesture& gesture : gestures)
    {
        TakeEvents();
        int frame = 0;
        for (const FrameRow& row : gesture.m_Frames)
        {
            Step(
                [&]
                {
                    if (row.m_Action == 'd')
                    {
                        Main().OnFingerDown(1, row.m_Position);
                    }
                    else if (row.m_Action == 'm')
                    {
                        Main().OnFingerMove(1, row.m_Position);
                    }
                    else if (row.m_Action == 'u')
                    {
                        Main().OnFingerUp(1, row.m_Position);
                    }
                });
            EXPECT_EQ(TakeEvents(), row.m_Events) << gesture.m_Name << ", frame " << frame;
            ++frame;
        }
        Step();
        EXPECT_FALSE(m_Manager->IsGameDown()) << gesture.m_Name;
        EXPECT_FALSE(m_Manager->IsUIDown()) << gesture.m_Name;
    }
}

TEST_F(ControlTest, ParkedOrLockedControlsRaiseNothingAndReadStill)
{
    m_Manager->m_Lock = true;
    Step([] { Main().OnFingerDown(1, {500.0f, 500.0f}); });
    Step([] { Main().OnFingerMove(1, {560.0f, 500.0f}); });
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(Current().Delta(), glm::vec2(0.0f));
    // Lifted while still locked, so no half-finished press is carried into the second part.
    Step([] { Main().OnFingerUp(1, {560.0f, 500.0f}); });

    m_Manager->m_Lock = false;
    // Loading has no control data, so the manager goes to Null rather than running the fallback
    // entry.
    m_Manager->Initialization(StateType::Loading);
    EXPECT_EQ(m_Manager->StateType(), StateType::Null);
    Step([] { Main().OnFingerDown(2, {500.0f, 500.0f}); });
    EXPECT_TRUE(TakeEvents().empty()) << "no state, no input";
}

TEST_F(ControlTest, ADragGivesPreviousMinusCurrentInReferencePixelsAndStopsOnRelease)
{
    // A half-size window: the drag is measured on the reference canvas, twice the window's pixels.
    Main().SetScreenSize({540, 960});
    Step([] { Main().OnFingerDown(1, {250.0f, 250.0f}); });
    EXPECT_TRUE(Current().IsMove());
    EXPECT_EQ(Current().Delta(), glm::vec2(0.0f));
    // In reference pixels the finger goes from (500, 500) to (520, 490), and previous minus
    // current is (-20, 10).
    Step([] { Main().OnFingerMove(1, {260.0f, 245.0f}); });
    EXPECT_EQ(Current().Delta(), glm::vec2(-20.0f, 10.0f)) << "a drag to the right gives a negative x";
    Step();
    EXPECT_EQ(Current().Delta(), glm::vec2(0.0f)) << "a finger at rest gives no delta";
    Step([] { Main().OnFingerMove(1, {255.0f, 245.0f}); });
    EXPECT_EQ(Current().Delta(), glm::vec2(10.0f, 0.0f));
    // The finger lifts 15 window pixels away from its last position; that jump would be a delta of
    // 30 if the release frame still counted.
    Step([] { Main().OnFingerUp(1, {240.0f, 245.0f}); });
    EXPECT_FALSE(Current().IsMove());
    EXPECT_EQ(Current().Delta(), glm::vec2(0.0f)) << "the release stops the drag at once";

    // A drag that reaches the interface stops there and does not resume on the game area.
    Step([] { Main().OnFingerDown(2, {250.0f, 250.0f}); });
    // Window height 800 is 1600 on the reference canvas, above the interface border at 1500.
    Step([] { Main().OnFingerMove(2, {250.0f, 800.0f}); });
    EXPECT_FALSE(Current().IsMove());
    // At a reference height of 600 the finger is on the game area again, but a drag needs a new
    // press; had the old one gone on, y would read 1000.
    Step([] { Main().OnFingerMove(2, {250.0f, 300.0f}); });
    EXPECT_EQ(Current().Delta(), glm::vec2(0.0f));
}

TEST_F(ControlTest, PinchValueIsTheChangeOfDistanceTimesTheScrollRatio)
{
    struct Row
    {
        const char* m_Name;
        glm::ivec2 m_Screen;
        std::vector<glm::vec2> m_From; // window pixels, one per finger
        std::vector<glm::vec2> m_To;
        float m_Wheel;
        bool m_Scroll;
        float m_Value;
    };
    // The expected values imply 1 per 20 reference pixels, negative when the fingers part. On the
    // half-size window the gap grows from 100 to 110 window pixels, which is 20 on the canvas and
    // again gives -1. Two still fingers count as a scroll of value 0, while one or three fingers
    // are no scroll at all, even though two of the three go from 200 to 400 apart.
    const std::vector<Row> rows = {
        {"apart by 20", {1080, 1920}, {{400, 800}, {600, 800}}, {{390, 800}, {610, 800}}, 0, true, -1.0f},
        {"together by 20", {1080, 1920}, {{400, 800}, {600, 800}}, {{410, 800}, {590, 800}}, 0, true, 1.0f},
        {"apart by 10 on a half-size window",
         {540, 960},
         {{200, 400}, {300, 400}},
         {{195, 400}, {305, 400}},
         0,
         true,
         -1.0f},
        {"two still fingers",
         {1080, 1920},
         {{400, 800}, {600, 800}},
         {{400, 800}, {600, 800}},
         0,
         true,
         0.0f},
        {"one finger", {1080, 1920}, {{400, 800}}, {{300, 800}}, 0, false, 0.0f},
        {"three fingers",
         {1080, 1920},
         {{400, 800}, {600, 800}, {500, 600}},
         {{300, 800}, {700, 800}, {500, 600}},
         0,
         false,
         0.0f},
        {"a wheel notch away", {1080, 1920}, {}, {}, 1.0f, true, -1.0f},
    };
    for (const Row& row : rows)
    {
        Input input;
        input.SetScreenSize(row.m_Screen);
        // The first frame only puts the fingers down; the value under test is the change of their
        // distance in the second.
        Frame(input,
              [&]
              {
                  for (std::size_t i = 0; i < row.m_From.size(); ++i)
                  {
                      input.OnFingerDown(static_cast<std::int64_t>(i), row.m_From[i]);
                  }
              });
        Frame(input,
              [&]
              {
                  for (std::size_t i = 0; i < row.m_To.size(); ++i)
                  {
                      input.OnFingerMove(static_cast<std::int64_t>(i), row.m_To[i]);
                  }
                  // Called for every row, since a wheel value of 0 must not count as a scroll.
                  input.OnMouseWheel(row.m_Wheel);
              });
        EXPECT_EQ(ControlSystem::GetScroll(input), row.m_Scroll) << row.m_Name;
        EXPECT_NEAR(ControlSystem::GetScrollValue(input), row.m_Value, 1e-5f) << row.m_Name;
    }
}

TEST_F(ControlTest, APinchSetsTheZoomAndHoldsTheDragStill)
{
    Step([] { Main().OnFingerDown(1, {400.0f, 800.0f}); });
    Step([] { Main().OnFingerMove(1, {380.0f, 800.0f}); });
    ASSERT_EQ(Current().Delta(), glm::vec2(20.0f, 0.0f));

    Step([] { Main().OnFingerDown(2, {600.0f, 800.0f}); });
    EXPECT_EQ(Current().ZoomOffset(), 0.0f) << "the second finger has not moved yet";
    Step(
        [&]
        {
            // Finger 1 moves 10 pixels here, which alone would be a drag. The gap between the
            // fingers grows from 220 to 240, so the pinch value is -20 / 20 = -1.
            Main().OnFingerMove(1, {370.0f, 800.0f});
            Main().OnFingerMove(2, {610.0f, 800.0f});
        });
    EXPECT_TRUE(Current().IsZoom());
    EXPECT_NEAR(Current().ZoomOffset(), -1.0f, 1e-5f);
    EXPECT_EQ(Current().Delta(), glm::vec2(0.0f)) << "the camera does not keep turning while pinching";
    Step();
    EXPECT_FALSE(Current().IsZoom()) << "still fingers end the pinch";
    EXPECT_EQ(Current().ZoomOffset(), 0.0f);
    EXPECT_EQ(Current().Delta(), glm::vec2(0.0f));

    Step([] { Main().OnFingerUp(2, {610.0f, 800.0f}); });
    Step();
    EXPECT_EQ(Current().Delta(), glm::vec2(0.0f)) << "the remaining finger resumes the drag without a jump";
    // Measured from 370, where the pinch left finger 1, and not from 380, where its drag was
    // interrupted: 370 - 360 = 10.
    Step([] { Main().OnFingerMove(1, {360.0f, 800.0f}); });
    EXPECT_EQ(Current().Delta(), glm::vec2(10.0f, 0.0f));
}

TEST_F(ControlTest, TutorialTriggersFireOnceUntilTheStateChangesOrTheyAreReset)
{
    int moves = 0;
    int zooms = 0;
    m_Manager->m_MoveTrigger = [&]
    {
        ++moves;
    };
    m_Manager->m_ZoomTrigger = [&]
    {
        ++zooms;
    };
    m_Manager->m_MoveTriggerLimitValue = 3.0f;
    m_Manager->m_ZoomTriggerLimitValue = 2.0f;
    auto drag = [&](int frames)
    {
        Step([] { Main().OnFingerDown(1, {400.0f, 800.0f}); });
        for (int i = 1; i <= frames; ++i)
        {
            Step([i] { Main().OnFingerMove(1, {400.0f + 50.0f * static_cast<float>(i), 800.0f}); });
            Step(); // a still frame counts nothing
        }
        // The lift lands far from the last position and still adds nothing to the count, since a
        // release is not a moving frame.
        Step([] { Main().OnFingerUp(1, {0.0f, 0.0f}); });
        Step();
    };
    drag(2);
    EXPECT_EQ(m_Manager->CurrentMoveValue(), 2.0f) << "the counter counts moving frames, not pixels";
    EXPECT_EQ(moves, 0);
    // The count is kept between drags: 2 + 1 reaches the limit of 3, and reaching it is enough to
    // fire.
    drag(1);
    EXPECT_EQ(moves, 1);
    drag(5);
    EXPECT_EQ(moves, 1) << "fired once";

    m_Manager->ResetTutorialValues();
    drag(3);
    EXPECT_EQ(moves, 2);
    m_Manager->Initialization(StateType::World);
    EXPECT_EQ(m_Manager->CurrentMoveValue(), 0.0f);
    drag(3);
    EXPECT_EQ(moves, 3) << "a new state arms it again";

    Main().InjectPinch(-30.0f); // 1.5 of pinch value
    Step();
    EXPECT_EQ(zooms, 0);
    // The sizes add up to 1.5 + 1 = 2.5, past the limit of 2; with their signs the two pinches
    // would partly cancel and stay below it.
    Main().InjectPinch(20.0f);
    Step();
    EXPECT_EQ(zooms, 1) << "pinches count by their size, in either direction";
}

TEST_F(ControlTest, EachStateReadsItsOwnDataAndRestartsItOnlyOnAChange)
{
    struct Row
    {
        StateType m_State;
        BaseControlData* m_Data;
    };
    for (const Row& row : {Row{StateType::Hangar, m_Hangar}, Row{StateType::World, m_World},
                           Row{StateType::Level, m_Level}, Row{StateType::Satelite, m_Satelite},
                           Row{StateType::Null, m_Hangar}, Row{StateType::Loading, m_Hangar}})
    {
        EXPECT_EQ(m_Manager->GetControlData(row.m_State), row.m_Data) << static_cast<int>(row.m_State);
    }

    m_Manager->Initialization(StateType::Level);
    Step([] { Main().OnFingerDown(1, {400.0f, 800.0f}); });
    Step([] { Main().OnFingerMove(1, {420.0f, 800.0f}); });
    m_Manager->Initialization(StateType::Level);
    EXPECT_EQ(m_Level->Delta(), glm::vec2(-20.0f, 0.0f)) << "the same state keeps the drag going";
    m_Manager->Initialization(StateType::Satelite);
    EXPECT_EQ(m_Manager->CurrentControl(), m_Satelite);
    // The finger is still down and moves 20 more pixels, but its press went to the Level data; the
    // new state's data waits for a press of its own.
    Step([] { Main().OnFingerMove(1, {440.0f, 800.0f}); });
    EXPECT_EQ(m_Satelite->Delta(), glm::vec2(0.0f)) << "a new state starts with no drag in progress";

    // Without data there is no first entry to fall back to, so callers of the lookup have to
    // reckon with null.
    ControlManager empty;
    EXPECT_EQ(empty.GetControlData(StateType::Hangar), nullptr);
}

} // namespace
