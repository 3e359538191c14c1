/*
 * Drives the input state with hand-made frames and checks touches, pinches, injected gestures,
 * interface hits and text. Every case goes through the same cycle: begin the frame, deliver
 * events, end them, then read the state. Positions arrive in screen pixels and are also offered in
 * a reference space, which is twice as large on the 540 by 960 screen used here. A finished touch
 * stays readable for one frame and disappears in the next.
 */
#include "engine/Input/Input.h"

#include <gtest/gtest.h>

namespace
{

using Engine::Input;
using Engine::TouchPhase;

// Injected drags are timed by this step, so their frame counts follow from it.
constexpr float DT = 1.0f / 60.0f;

// The frame protocol the frame driver follows: age the touches, deliver the frame's events, finish.
template <typename Events> void Frame(Input& input, Events events)
{
    input.BeginFrame(DT);
    events();
    input.EndEvents();
}

void Frame(Input& input)
{
    Frame(input, [] {});
}

TEST(InputTests, MouseIsTouchZeroThroughItsPhases)
{
    Input input;
    input.SetScreenSize({540, 960});
    Frame(input, [&] { input.OnMouseButton(true, {100.0f, 200.0f}); });
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].m_FingerId, 0);
    EXPECT_EQ(input.Touches()[0].m_Phase, TouchPhase::Began);
    EXPECT_TRUE(input.Touches()[0].m_IsMouse);
    // The reference canvas is 1080 by 1920, so a 540 by 960 screen doubles both coordinates.
    EXPECT_EQ(input.Touches()[0].m_ReferencePosition, glm::vec2(200.0f, 400.0f));
    EXPECT_EQ(input.Touches()[0].m_DeltaPosition, glm::vec2(0.0f));

    Frame(input,
          [&]
          {
              input.OnMouseMove({110.0f, 195.0f});
              input.OnMouseMove({130.0f, 190.0f});
          });
    EXPECT_EQ(input.Touches()[0].m_Phase, TouchPhase::Moved);
    // Moves within one frame add up: from (100, 200) to (130, 190), whatever lies between.
    EXPECT_EQ(input.Touches()[0].m_DeltaPosition, glm::vec2(30.0f, -10.0f));
    EXPECT_EQ(input.Touches()[0].m_ReferenceDeltaPosition, glm::vec2(60.0f, -20.0f));

    Frame(input);
    EXPECT_EQ(input.Touches()[0].m_Phase, TouchPhase::Stationary);
    EXPECT_EQ(input.Touches()[0].m_DeltaPosition, glm::vec2(0.0f));

    // The release carries a position of its own, so the last 5 pixels still count as movement.
    Frame(input, [&] { input.OnMouseButton(false, {135.0f, 190.0f}); });
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].m_Phase, TouchPhase::Ended);
    EXPECT_EQ(input.Touches()[0].m_DeltaPosition, glm::vec2(5.0f, 0.0f));

    Frame(input);
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetTouch(0).has_value());
    // Moving without a button is hovering, not touching.
    Frame(input, [&] { input.OnMouseMove({1.0f, 1.0f}); });
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputTests, TapWithinOneFrameIsNotLost)
{
    Input input;
    Frame(input,
          [&]
          {
              input.OnFingerDown(77, {10.0f, 10.0f});
              input.OnFingerUp(77, {12.0f, 10.0f});
          });
    // Both events came in one frame, but a touch shows one phase per frame. The press is reported
    // first and the release is held back until the next frame, with its own position.
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].m_Phase, TouchPhase::Began);
    Frame(input);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].m_Phase, TouchPhase::Ended);
    EXPECT_EQ(input.Touches()[0].m_Position, glm::vec2(12.0f, 10.0f));
    Frame(input);
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputTests, FingersTakeTheLowestFreeNumber)
{
    Input input;
    Frame(input,
          [&]
          {
              input.OnFingerDown(500, {0.0f, 0.0f});
              input.OnFingerDown(600, {1.0f, 0.0f});
          });
    Frame(input, [&] { input.OnFingerUp(500, {0.0f, 0.0f}); });
    // The release was reported in the frame before, so number 0 is free again. Finger 700 takes it
    // but is appended to the list, which is why the order below is 1, then 0: an index is not a
    // finger number.
    Frame(input, [&] { input.OnFingerDown(700, {2.0f, 0.0f}); });
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.Touches()[0].m_FingerId, 1);
    EXPECT_EQ(input.Touches()[1].m_FingerId, 0);
    // A cancel (the application lost focus) ends every touch as Canceled.
    Frame(input, [&] { input.OnCancelAll(); });
    EXPECT_EQ(input.Touches()[0].m_Phase, TouchPhase::Canceled);
    EXPECT_EQ(input.Touches()[1].m_Phase, TouchPhase::Canceled);
}

TEST(InputTests, PinchFromTwoFingersAndFromTheWheel)
{
    Input input;
    Frame(input,
          [&]
          {
              input.OnFingerDown(1, {100.0f, 500.0f});
              input.OnFingerDown(2, {200.0f, 500.0f});
          });
    // Both fingers have only just landed, so there is no earlier distance to compare with.
    EXPECT_EQ(input.PinchAmount(), 0.0f);
    // Apart by 20 pixels: the distance grew, so the pinch is negative.
    Frame(input,
          [&]
          {
              input.OnFingerMove(1, {90.0f, 500.0f});
              input.OnFingerMove(2, {210.0f, 500.0f});
          });
    EXPECT_FLOAT_EQ(input.PinchAmount(), -20.0f);
    // The fingers stood at 90 and 210; now they are at 90 and 170, so the distance shrinks from
    // 120 to 80 and the pinch is +40.
    Frame(input, [&] { input.OnFingerMove(2, {170.0f, 500.0f}); });
    EXPECT_FLOAT_EQ(input.PinchAmount(), 40.0f);
    Frame(input);
    EXPECT_EQ(input.PinchAmount(), 0.0f);

    Input wheel;
    wheel.SetWheelPinchPixels(20.0f);
    Frame(wheel, [&] { wheel.OnMouseWheel(1.0f); });
    EXPECT_FLOAT_EQ(wheel.PinchAmount(), -20.0f);
    EXPECT_EQ(wheel.TouchCount(), 0);
    // Steps within a frame add up: -1.5 steps of 20 pixels, with the sign turned, make 30.
    Frame(wheel,
          [&]
          {
              wheel.OnMouseWheel(-1.0f);
              wheel.OnMouseWheel(-0.5f);
          });
    EXPECT_FLOAT_EQ(wheel.PinchAmount(), 30.0f);
    Frame(wheel);
    EXPECT_EQ(wheel.PinchAmount(), 0.0f);

    // Injected between frames, the amount shows up in the next frame and only there.
    wheel.InjectPinch(7.5f);
    Frame(wheel);
    EXPECT_FLOAT_EQ(wheel.PinchAmount(), 7.5f);
    Frame(wheel);
    EXPECT_EQ(wheel.PinchAmount(), 0.0f);
}

TEST(InputTests, InjectedDragRunsOverFramesInReferencePixels)
{
    Input input;
    input.SetScreenSize({540, 960});
    // 0.05 s at 60 frames per second: three frames of motion.
    input.InjectDrag({100.0f, 1000.0f}, {400.0f, 1000.0f}, 3.0f * DT);
    // Injection counts as running before the first frame has delivered anything.
    EXPECT_TRUE(input.IsInjecting());
    Frame(input);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].m_Phase, TouchPhase::Began);
    EXPECT_EQ(input.Touches()[0].m_ReferencePosition, glm::vec2(100.0f, 1000.0f));
    EXPECT_EQ(input.Touches()[0].m_Position, glm::vec2(50.0f, 500.0f));
    // 300 reference pixels over three frames make 100 a frame, so x reads 200, 300 and 400. The
    // press took a frame of its own before this, and the release takes another after it.
    for (int frame = 1; frame <= 3; ++frame)
    {
        Frame(input);
        ASSERT_EQ(input.TouchCount(), 1);
        EXPECT_EQ(input.Touches()[0].m_Phase, TouchPhase::Moved);
        EXPECT_NEAR(input.Touches()[0].m_ReferencePosition.x, 100.0f + 100.0f * static_cast<float>(frame),
                    0.01f);
        EXPECT_NEAR(input.Touches()[0].m_ReferenceDeltaPosition.x, 100.0f, 0.01f);
    }
    Frame(input);
    EXPECT_EQ(input.Touches()[0].m_Phase, TouchPhase::Ended);
    EXPECT_NEAR(input.Touches()[0].m_ReferencePosition.x, 400.0f, 0.01f);
    Frame(input);
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.IsInjecting());

    // A tap has no moving frames: press, release, gone.
    input.InjectTap({540.0f, 960.0f});
    Frame(input);
    EXPECT_EQ(input.Touches()[0].m_Phase, TouchPhase::Began);
    Frame(input);
    EXPECT_EQ(input.Touches()[0].m_Phase, TouchPhase::Ended);
    Frame(input);
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(InputTests, OverInterfaceIsAskedWithReferencePositions)
{
    Input input;
    input.SetScreenSize({540, 960});
    std::vector<glm::vec2> asked;
    // The lower half of the reference canvas is interface.
    input.SetOverInterfaceHook(
        [&](glm::vec2 reference)
        {
            asked.push_back(reference);
            return reference.y < 960.0f;
        });
    Frame(input, [&] { input.OnFingerDown(1, {270.0f, 100.0f}); });
    ASSERT_FALSE(asked.empty());
    // The hook gets reference units: screen (270, 100) doubles to (540, 200), below the 960 limit.
    // Sliding to a screen height of 800 gives 1600, which is outside it.
    EXPECT_EQ(asked.back(), glm::vec2(540.0f, 200.0f));
    EXPECT_TRUE(input.Touches()[0].m_IsOverInterface);
    EXPECT_TRUE(input.IsPointerOverInterface());
    // Sliding off the interface is seen the same frame.
    Frame(input, [&] { input.OnFingerMove(1, {270.0f, 800.0f}); });
    EXPECT_FALSE(input.Touches()[0].m_IsOverInterface);
    EXPECT_FALSE(input.IsPointerOverInterface());
}

TEST(InputTests, TextArrivesOnlyWhileTextInputIsOn)
{
    Input input;
    Frame(input, [&] { input.OnText("ignored"); });
    EXPECT_TRUE(input.TextThisFrame().empty());
    input.StartTextInput();
    EXPECT_TRUE(input.IsTextInputActive());
    Frame(input,
          [&]
          {
              // Pieces of text are joined in order of arrival, and the two-byte UTF-8 character
              // passes through unchanged. Backspace is listed as a key and does not edit the text;
              // that is left to the reader of both.
              input.OnText("Sea ");
              input.OnText("Breeze \xC3\xA9");
              input.OnKey(Engine::Key::Backspace);
          });
    EXPECT_EQ(input.TextThisFrame(), "Sea Breeze \xC3\xA9");
    ASSERT_EQ(input.KeysThisFrame().size(), 1u);
    EXPECT_EQ(input.KeysThisFrame()[0], Engine::Key::Backspace);
    Frame(input);
    EXPECT_TRUE(input.TextThisFrame().empty());
    EXPECT_TRUE(input.KeysThisFrame().empty());
    input.StopTextInput();
    EXPECT_FALSE(input.IsTextInputActive());
}

} // namespace
