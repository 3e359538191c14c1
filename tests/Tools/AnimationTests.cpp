/*
 * Checks the curves and interface animations by stepping a small scene by hand and reading
 * positions, scales, texture offsets and events after chosen frames. The fixture fixes the frame
 * at 0.1 s, so expected values come from plain arithmetic on the elapsed time. An animation is
 * added to the one test node and started with Initialization, whose first flag asks for a play and
 * whose second reverses it. That call already applies the first step, so a one-second play stands
 * at 0.1 before a further frame runs, and the frame counts below build on that.
 */
#include "engine/Core/Scene.h"
#include "engine/Math/AnimationCurve.h"
#include "engine/Time/Time.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Shadow.h"
#include "game/Tools/AnimationController.h"
#include "game/Tools/ButtonDownAnimation.h"
#include "game/Tools/ButtonScaleAnimation.h"
#include "game/Tools/MoveYAnimation.h"
#include "game/Tools/PopupTransitionAnimation.h"
#include "game/Tools/ScaleAnimation.h"
#include "game/Tools/ScrollMaterialAnimation.h"
#include "game/Tools/SizeTransitionAnimation.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Brelto::Tidewake::Tools;
using Engine::AnimationCurve;

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsItsEnds)
{
    // A curve built with no keys given is the straight line from 0 to 1.
    const AnimationCurve linear;
    for (const float t : {0.0f, 0.25f, 0.5f, 1.0f})
    {
        EXPECT_NEAR(linear.Evaluate(t), t, 1e-6f);
    }
    // Times outside the keys return the nearest end value instead of extrapolating.
    EXPECT_FLOAT_EQ(linear.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(1.7f), 1.0f);

    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    EXPECT_GT(ease.Evaluate(0.9f), 0.9f);

    // Keys given out of order are sorted; the middle key is hit exactly with its flat tangent.
    const AnimationCurve pop{{1.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.2f, 0.0f, 0.0f}};
    // The keys were listed as 1, 0, 0.5, so this lookup fails if they are not sorted by time. At
    // 0.6 the curve is a fifth of the way from 1.2 down to 1.0, and with flat tangents that gives
    // 1.2 - 0.2 x 0.104 = 1.179.
    EXPECT_FLOAT_EQ(pop.Evaluate(0.5f), 1.2f);
    EXPECT_GT(pop.Evaluate(0.6f), 1.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(3.0f).Evaluate(0.4f), 3.0f);
    // A curve with an empty key list has nothing to hold and evaluates to 0.
    EXPECT_FLOAT_EQ(AnimationCurve(std::vector<AnimationCurve::Key>{}).Evaluate(0.4f), 0.0f);
}

namespace
{
// Frames of 0.1 s: a one-second play lasts ten frames.
class Animations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock is static and outlives a test, so it is reset before the fixed step is set and
        // a first frame is begun.
        Engine::Time::Reset();
        Engine::Time::SetFixedFrameDelta(0.1f);
        Engine::Time::BeginFrame(0.0f);
        m_Node = &m_Scene.CreateGameObject("Node");
        m_Node->AddComponent<Engine::UI::RectTransform>();
        m_Scene.Activate();
        // Both events belong to the class and not to one component, so the handlers hear whichever
        // SizeTransitionAnimation plays, and the tests can start a marker without wiring it up.
        m_Middle =
            SizeTransitionAnimation::OnMiddleAnimation.Subscribe([this] { m_Events.push_back("middle"); });
        m_End = SizeTransitionAnimation::OnEndAnimation.Subscribe([this] { m_Events.push_back("end"); });
    }
    // Gives up the fixed step, which would otherwise stay in the static clock for the tests that
    // run next.
    void TearDown() override { Engine::Time::SetFixedFrameDelta(std::nullopt); }

    void Frame(int count = 1)
    {
        for (int i = 0; i < count; ++i)
        {
            // The fixed step decides the frame's length, so the 0 passed here does not stop time.
            // The clock must advance before the scene updates, because the animations move by the
            // new delta.
            Engine::Time::BeginFrame(0.0f);
            m_Scene.Update(Engine::Time::DeltaTime());
        }
    }

    // Adds an animation that acts on the node carrying it. The target has to be set before
    // Initialization, which already writes a value to it. Marker animations only raise events and
    // are added directly.
    template <typename T> T& Add()
    {
        auto& animation = m_Node->AddComponent<T>();
        animation.m_TargetNode = m_Node->SelfRef();
        return animation;
    }

    float ScaleX() const { return m_Node->GetTransform().m_LocalScale.x; }
    float Y() const { return m_Node->GetTransform().m_LocalPosition.y; }

    // Rises to 1.2 at half time and settles at 1.0. It tells apart the animations that follow an
    // overshoot from those that stop at their target.
    static AnimationCurve Pop()
    {
        return AnimationCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.2f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    }

    Engine::Scene m_Scene;
    Engine::GameObject* m_Node = nullptr;
    std::vector<std::string> m_Events;
    Engine::Subscription m_Middle, m_End;
};
} // namespace

TEST_F(Animations, WithoutAnimationTheEndShowsAtOnceAndAMarkerRaisesBothEventsMiddleFirst)
{
    auto& scale = Add<ScaleAnimation>();
    scale.Initialization(false, false);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);

    auto& marker = m_Node->AddComponent<SizeTransitionAnimation>();
    marker.Initialization(false, false);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"middle", "end"}));
    // Twenty more frames, twice the length of a play, show that no play was left running to raise
    // the events again.
    Frame(20);
    EXPECT_EQ(m_Events.size(), 2u);
}

TEST_F(Animations, MarkerAnnouncesMiddleAndEndOncePerPlayInEitherDirection)
{
    auto& marker = m_Node->AddComponent<SizeTransitionAnimation>();
    auto& controller = m_Node->AddComponent<AnimationController>();
    // The controller passes its Initialization on to the animations listed here, so the marker is
    // started through it and not directly.
    controller.m_BaseAnimations = {marker.SelfRef<BaseAnimation>()};
    controller.Initialization(true);
    // The start counts as 0.1, so three frames reach 0.4, short of the middle, and two more reach
    // 0.6, past it. Ten further frames run beyond the end, which must still be announced once.
    Frame(3);
    EXPECT_TRUE(m_Events.empty());
    Frame(2);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"middle"}));
    Frame(10);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"middle", "end"}));

    // Played backwards (a panel leaving), the middle still comes half way and the end at the end, not at
    // the first frame.
    m_Events.clear();
    marker.Initialization(true, true);
    EXPECT_TRUE(m_Events.empty());
    Frame(3);
    EXPECT_TRUE(m_Events.empty());
    Frame(2);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"middle"}));
    Frame(10);
    EXPECT_EQ(m_Events, (std::vector<std::string>{"middle", "end"}));

    // Other marker kinds have their own events.
    auto& popup = m_Node->AddComponent<PopupTransitionAnimation>();
    // Without a play this popup marker raises its events at once, yet the count stays at the two
    // already recorded.
    popup.Initialization(false, false);
    EXPECT_EQ(m_Events.size(), 2u);
}

TEST_F(Animations, ReversedPlayIsTheForwardPlayBackwardsInTime)
{
    auto& scale = Add<ScaleAnimation>();
    scale.Initialization(true, true);
    // The first backward step is 1 - 0.1 = 0.9 on the default straight curve.
    EXPECT_NEAR(ScaleX(), 0.9f, 1e-5f);
    Frame(12);
    EXPECT_FLOAT_EQ(ScaleX(), 0.0f);

    // With a pop curve, forwards overshoots to 1.2 half way; backwards it does the same, and never turns
    // the element inside out.
    scale.m_AnimationCurve = Pop();
    std::vector<float> forwards;
    std::vector<float> backwards;
    scale.Initialization(true, false);
    for (int i = 0; i < 11; ++i)
    {
        forwards.push_back(ScaleX());
        Frame();
    }
    scale.Initialization(true, true);
    for (int i = 0; i < 11; ++i)
    {
        backwards.push_back(ScaleX());
        EXPECT_GE(ScaleX(), 0.0f);
        Frame();
    }
    // Sample 0 is taken at 0.1, so sample 4 falls on the 0.5 key.
    EXPECT_FLOAT_EQ(forwards[4], 1.2f);
    // Backward sample i is at time 0.9 - 0.1 x i, the same time as forward sample 8 - i: sample 0
    // pairs 0.9 with 0.9. Only nine pairs exist, because backward sample 9 is at time 0, which the
    // forward play never samples.
    for (std::size_t i = 0; i < 9; ++i)
    {
        EXPECT_NEAR(backwards[i], forwards[8 - i], 1e-5f) << i;
    }
    EXPECT_FLOAT_EQ(ScaleX(), 0.0f);
}

TEST_F(Animations, OvershootingCurveScalesPastTheEndButMovesStopAtTheTarget)
{
    auto& scale = Add<ScaleAnimation>();
    scale.m_AnimationCurve = Pop();
    auto& move = Add<MoveYAnimation>();
    move.m_AnimationCurve = Pop();
    move.m_InitialPositionY = -1920.0f;
    move.m_TargetPositionY = 0.0f;
    scale.Initialization(true, false);
    move.Initialization(true, false);
    float largest = 0.0f;
    float highest = -1920.0f;
    for (int i = 0; i < 12; ++i)
    {
        largest = std::max(largest, ScaleX());
        highest = std::max(highest, Y());
        Frame();
    }
    // The scale takes the curve's 1.2 as it is. The move is capped, since 1.2 of the way from
    // -1920 would be -1920 + 1.2 x 1920 = 384, above the target of 0.
    EXPECT_FLOAT_EQ(largest, 1.2f);
    EXPECT_FLOAT_EQ(highest, 0.0f);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
}

TEST_F(Animations, LastFrameNeverAppliesAValuePastTheEnd)
{
    // A curve that keeps rising after 1 (a badly authored key) and frames that do not divide the
    // duration: the last frame reaches p = 1.05.
    auto& scale = Add<ScaleAnimation>();
    scale.m_AnimationCurve =
        AnimationCurve{{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {2.0f, 3.0f, 2.0f, 2.0f}};
    // The fourth step of 0.1 s brings the elapsed time to 0.4 s, beyond the 0.35 s duration.
    // Without a cap the curve would be read after its key at 1, where it climbs towards 3.
    scale.m_Duration = 0.35f;
    scale.Initialization(true, false);
    float largest = 0.0f;
    for (int i = 0; i < 6; ++i)
    {
        largest = std::max(largest, ScaleX());
        Frame();
    }
    EXPECT_FLOAT_EQ(largest, 1.0f);
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);
}

TEST_F(Animations, ScrollAdvancesExactlyItsOffsetsPerPlayAndRestartsFromZero)
{
    auto& image = m_Node->AddComponent<Engine::UI::Image>();
    auto& scroll = m_Node->AddComponent<ScrollMaterialAnimation>();
    scroll.m_TargetMaterial = image.SelfRef<Engine::UI::Image>();
    scroll.m_Offsets = {0.5f, -1.0f};
    scroll.m_Duration = 0.35f;
    scroll.Initialization(true, false);
    Frame(10);
    EXPECT_NEAR(image.m_TextureOffset.x, 0.5f, 1e-5f);
    EXPECT_NEAR(image.m_TextureOffset.y, -1.0f, 1e-5f);

    scroll.Initialization(true, false);
    // A new play begins again from zero: its first step is 0.5 x 0.1 / 0.35 = 0.143. Carrying on
    // from the old offset would give 0.643 and fail.
    EXPECT_LT(image.m_TextureOffset.x, 0.5f);
    Frame(10);
    EXPECT_NEAR(image.m_TextureOffset.x, 0.5f, 1e-5f);

    // Backwards it scrolls back, smoothly: no jump on the first frame.
    scroll.Initialization(true, true);
    // The first backward step is about -0.143, inside the bound of -0.175. A play that began at
    // its far end would already show -0.5.
    EXPECT_GT(image.m_TextureOffset.x, -0.5f * 0.35f);
    Frame(10);
    EXPECT_NEAR(image.m_TextureOffset.x, -0.5f, 1e-5f);
    scroll.Stop();
    // Stopping a scroll clears the offset, unlike a move, which stops on its target value.
    EXPECT_EQ(image.m_TextureOffset, glm::vec2(0.0f));
}

TEST_F(Animations, LoopWaitsItsDelayOnceAndStopsOnItsEndValue)
{
    auto& move = Add<MoveYAnimation>();
    move.m_InitialPositionY = 0.0f;
    move.m_TargetPositionY = 100.0f;
    move.m_Delay = 0.5f;
    move.m_IsLoop = true;
    move.Initialization(true, false);
    // Four frames are still within the 0.5 s delay. Two frames later the first step shows, 100 x
    // 0.1 = 10.
    Frame(4);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    Frame(2);
    EXPECT_NEAR(Y(), 10.0f, 1e-3f);
    // End of the first play, then the replay runs on from the next frame, without the delay.
    Frame(9);
    EXPECT_NEAR(Y(), 100.0f, 1e-3f);
    Frame(1);
    EXPECT_NEAR(Y(), 10.0f, 1e-3f);
    Frame(1);
    EXPECT_NEAR(Y(), 20.0f, 1e-3f);
    // The loop is now part way through a later replay, so the value of 100 after Stop comes from
    // Stop itself and not from a play that happened to end there.
    Frame(25);
    EXPECT_TRUE(move.IsPlaying());
    move.Stop();
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_FLOAT_EQ(Y(), 100.0f);
    Frame(5);
    EXPECT_FLOAT_EQ(Y(), 100.0f);
}

TEST_F(Animations, ReinitializingARunningLoopLeavesOnePlayThatStopStops)
{
    auto& move = Add<MoveYAnimation>();
    move.m_TargetPositionY = 100.0f;
    move.m_IsLoop = true;
    move.Initialization(true, false);
    Frame(3);
    const std::size_t before = m_Scene.RunningRoutineCount();
    move.Initialization(true, false);
    Frame(1);
    // A second Initialization has to replace the running routine. If the old one survived, the
    // count would be one higher, and it would go on moving the node after Stop.
    EXPECT_EQ(m_Scene.RunningRoutineCount(), before);
    move.Stop();
    Frame(3);
    EXPECT_FLOAT_EQ(Y(), 100.0f);

    // PlayAnimation alone does not restart a finished play; Initialization does.
    move.m_IsLoop = false;
    move.Initialization(true, false);
    Frame(12);
    move.PlayAnimation();
    EXPECT_FALSE(move.IsPlaying());
}

TEST_F(Animations, PressEffectsMoveTheFaceOncePerPressAndLocksReleaseIt)
{
    auto& shadow = m_Node->AddComponent<Engine::UI::Shadow>();
    shadow.m_EffectDistance = {0.0f, -8.0f};
    auto& face = m_Node->AddComponent<Engine::UI::Image>();
    auto& label = m_Scene.CreateGameObject("Label", m_Node);
    auto& down = m_Node->AddComponent<ButtonDownAnimation>();
    down.m_Shadow = shadow.SelfRef<Engine::UI::Shadow>();
    down.m_Image = face.SelfRef<Engine::UI::Image>();
    down.m_OtherElements = {label.SelfRef()};
    auto& scale = m_Node->AddComponent<ButtonScaleAnimation>();
    scale.m_Image = m_Node->SelfRef();
    scale.m_ScaleOffset = 0.1f;
    const Engine::UI::PointerEventData pointer;

    // Each effect is pressed twice to show that the second press adds nothing: the face moves by
    // the shadow's -8 and not -16, and the scale drops to 1 - 0.1 = 0.9 and not 0.8. The label
    // follows the face, and the shadow is hidden while the face covers its place.
    down.HandlePointerDown(pointer);
    down.HandlePointerDown(pointer);
    scale.HandlePointerDown(pointer);
    scale.HandlePointerDown(pointer);
    EXPECT_FLOAT_EQ(Y(), -8.0f);
    EXPECT_FLOAT_EQ(label.GetTransform().m_LocalPosition.y, -8.0f);
    EXPECT_FALSE(shadow.IsEnabled());
    EXPECT_FLOAT_EQ(ScaleX(), 0.9f);
    down.HandlePointerUp(pointer);
    scale.HandlePointerUp(pointer);
    // A second release must not add the offset again, which would leave the scale at 1.1.
    scale.HandlePointerUp(pointer);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EXPECT_TRUE(shadow.IsEnabled());
    EXPECT_FLOAT_EQ(ScaleX(), 1.0f);

    down.HandlePointerDown(pointer);
    // Locking during a press puts the face back and forgets the press, so no later release is
    // needed. Presses made under the lock are ignored.
    down.ManageVisualLock(true);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EXPECT_FALSE(down.IsAlreadyDown());
    down.HandlePointerDown(pointer);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    // The visual lock is lifted first, so that the selector lock alone is what blocks the next
    // press.
    down.ManageVisualLock(false);
    down.ManageSelectorLock(true);
    down.HandlePointerDown(pointer);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
}
