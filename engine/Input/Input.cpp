/*
 * Turns finger, mouse, wheel and key events, along with injected gestures, into touches that hold
 * for one frame. A frame runs BeginFrame, then the On... events, then EndEvents. BeginFrame
 * retires finished touches, clears the last frame's text and keys and advances the gestures;
 * EndEvents adds the two-finger pinch and renews the interface flags. Down, Move and Up change
 * m_Tracked, the working state, and RefreshPublicList copies it to m_Touches, which callers read.
 */
#include "engine/Input/Input.h"

#include <SDL.h>
#include <algorithm>

namespace Engine
{

Input::Input() = default;

Input& Input::Main()
{
    static Input instance;
    return instance;
}

glm::vec2 Input::ScreenToReference(glm::vec2 screen) const
{
    // A screen size not yet set counts as 1, which avoids dividing by zero.
    const glm::vec2 size(std::max(m_ScreenSize.x, 1), std::max(m_ScreenSize.y, 1));
    return screen * REFERENCE_SIZE / size;
}

glm::vec2 Input::ReferenceToScreen(glm::vec2 reference) const
{
    const glm::vec2 size(std::max(m_ScreenSize.x, 1), std::max(m_ScreenSize.y, 1));
    return reference * size / REFERENCE_SIZE;
}

void Input::BeginFrame(float deltaTime)
{
    // A finished touch stays listed for the frame it ended in, so readers see the Ended or
    // Canceled phase once before it goes.
    std::erase_if(m_Tracked,
                  [](const TrackedTouch& tracked) {
                      return tracked.m_Touch.m_Phase == TouchPhase::Ended ||
                             tracked.m_Touch.m_Phase == TouchPhase::Canceled;
                  });
    for (TrackedTouch& tracked : m_Tracked)
    {
        Touch& touch = tracked.m_Touch;
        // Deltas in the coming frame are measured from this position.
        tracked.m_FramePosition = touch.m_Position;
        touch.m_DeltaPosition = glm::vec2(0.0f);
        touch.m_Phase = TouchPhase::Stationary;
        // Delivers a release that Up held back. A finger put down at x = 100 and lifted at 104 in
        // the same frame shows as Began there and as Ended with a delta of 4 here.
        if (tracked.m_UpPending || tracked.m_CancelPending)
        {
            touch.m_Phase = tracked.m_CancelPending ? TouchPhase::Canceled : TouchPhase::Ended;
            touch.m_Position = tracked.m_UpPosition;
            touch.m_DeltaPosition = tracked.m_UpPosition - tracked.m_FramePosition;
            tracked.m_UpPending = tracked.m_CancelPending = false;
        }
    }
    // Injected pinch is taken over here; the wheel and EndEvents add to it later in the frame.
    m_Pinch = m_PendingPinch;
    m_PendingPinch = 0.0f;
    m_Text.clear();
    m_Keys.clear();

    // Gestures advance after the reset above, since it would overwrite the phases they set. Each
    // takes one step per frame: a one-second drag at 0.5 seconds a frame goes down, moves to the
    // middle, moves to the end and lifts in the fourth frame.
    for (Gesture& gesture : m_Gestures)
    {
        if (!gesture.m_Started)
        {
            gesture.m_Started = true;
            Down(gesture.m_PlatformId, ReferenceToScreen(gesture.m_From), false);
            continue;
        }
        // A tap has a duration of 0 and lifts here in its second frame, before the division below
        // could see the zero.
        if (gesture.m_Elapsed >= gesture.m_Duration)
        {
            Up(gesture.m_PlatformId, ReferenceToScreen(gesture.m_To), false);
            // A negative duration marks the gesture for removal after the loop, as erasing now
            // would disturb the iteration.
            gesture.m_Duration = -1.0f;
            continue;
        }
        gesture.m_Elapsed += std::max(deltaTime, 0.0f);
        const float t = std::min(gesture.m_Elapsed / gesture.m_Duration, 1.0f);
        Move(gesture.m_PlatformId, ReferenceToScreen(gesture.m_From + (gesture.m_To - gesture.m_From) * t));
    }
    std::erase_if(m_Gestures, [](const Gesture& gesture) { return gesture.m_Duration < 0.0f; });
    RefreshPublicList();
}

void Input::EndEvents()
{
    if (m_Touches.size() == 2)
    {
        const Touch& a = m_Touches[0];
        const Touch& b = m_Touches[1];
        const float previous =
            glm::length((a.m_Position - a.m_DeltaPosition) - (b.m_Position - b.m_DeltaPosition));
        const float now = glm::length(a.m_Position - b.m_Position);
        // Fingers closing in count as positive: going from 200 to 150 pixels apart adds 50.
        // Subtracting each delta gives the positions at the start of the frame.
        m_Pinch += previous - now;
    }
    for (TrackedTouch& tracked : m_Tracked)
    {
        // Asked again for each touch because it may have moved since Down; without a hook the flag
        // is false.
        tracked.m_Touch.m_IsOverInterface =
            m_OverInterfaceHook ? m_OverInterfaceHook(ScreenToReference(tracked.m_Touch.m_Position)) : false;
    }
    RefreshPublicList();
}

// Forgets touches without reporting them as Canceled, unlike OnCancelAll. Whether text input is
// active stays as it is.
void Input::Reset()
{
    m_Tracked.clear();
    m_Touches.clear();
    m_Gestures.clear();
    m_Pinch = m_PendingPinch = 0.0f;
    m_Text.clear();
    m_Keys.clear();
    m_MouseDown = false;
}

std::optional<Touch> Input::GetTouch(int index) const
{
    if (index < 0 || index >= TouchCount())
    {
        return std::nullopt;
    }
    return m_Touches[static_cast<std::size_t>(index)];
}

bool Input::IsPointerOverInterface() const
{
    return std::any_of(m_Touches.begin(), m_Touches.end(),
                       [](const Touch& t) { return t.m_IsOverInterface; });
}

void Input::StartTextInput()
{
    m_TextInputActive = true;
    // The flag changes even when SDL's video part is not running, so OnText follows it either way.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
    {
        SDL_StartTextInput();
    }
}

void Input::StopTextInput()
{
    m_TextInputActive = false;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
    {
        SDL_StopTextInput();
    }
}

void Input::OnFingerDown(std::int64_t platformId, glm::vec2 position)
{
    Down(platformId, position, false);
}

void Input::OnFingerMove(std::int64_t platformId, glm::vec2 position)
{
    Move(platformId, position);
}

void Input::OnFingerUp(std::int64_t platformId, glm::vec2 position)
{
    Up(platformId, position, false);
}

void Input::OnFingerCancel(std::int64_t platformId)
{
    if (const TrackedTouch* tracked = Find(platformId))
    {
        // A cancel brings no position of its own, so the last known one is used.
        Up(platformId, tracked->m_Touch.m_Position, true);
    }
}

void Input::OnMouseButton(bool down, glm::vec2 position)
{
    // m_MouseDown filters out repeated presses and releases without a press. It also lets
    // OnMouseMove ignore motion while no button is held.
    if (down && !m_MouseDown)
    {
        m_MouseDown = true;
        Down(MOUSE_ID, position, true);
    }
    else if (!down && m_MouseDown)
    {
        m_MouseDown = false;
        Up(MOUSE_ID, position, false);
    }
}

void Input::OnMouseMove(glm::vec2 position)
{
    if (m_MouseDown)
    {
        Move(MOUSE_ID, position);
    }
}

void Input::OnMouseWheel(float notches)
{
    m_Pinch -= notches * m_WheelPinchPixels;
}

void Input::OnText(const std::string& utf8)
{
    if (m_TextInputActive)
    {
        m_Text += utf8;
    }
}

void Input::OnKey(Key key)
{
    m_Keys.push_back(key);
}

void Input::OnCancelAll()
{
    // Up alters entries but neither adds nor removes them, so calling it inside this loop keeps
    // the iteration valid.
    for (TrackedTouch& tracked : m_Tracked)
    {
        Up(tracked.m_PlatformId, tracked.m_Touch.m_Position, true);
    }
    m_MouseDown = false;
    m_Gestures.clear();
}

void Input::InjectTap(glm::vec2 reference)
{
    // A drag of no length and no duration: down in one frame, up in the next.
    InjectDrag(reference, reference, 0.0f);
}

void Input::InjectDrag(glm::vec2 from, glm::vec2 to, float seconds)
{
    Gesture gesture;
    // Each gesture takes its own id, counting down, so several can run side by side as separate
    // fingers.
    gesture.m_PlatformId = m_NextInjectedId--;
    gesture.m_From = from;
    gesture.m_To = to;
    gesture.m_Duration = std::max(seconds, 0.0f);
    m_Gestures.push_back(gesture);
}

void Input::InjectPinch(float amount)
{
    m_PendingPinch += amount;
}

// Skips touches that have ended or are waiting to end, so a platform id used again in the same
// frame starts a new touch.
Input::TrackedTouch* Input::Find(std::int64_t platformId)
{
    for (TrackedTouch& tracked : m_Tracked)
    {
        if (tracked.m_PlatformId == platformId && tracked.m_Touch.m_Phase != TouchPhase::Ended &&
            tracked.m_Touch.m_Phase != TouchPhase::Canceled && !tracked.m_UpPending &&
            !tracked.m_CancelPending)
        {
            return &tracked;
        }
    }
    return nullptr;
}

int Input::LowestFreeFingerId() const
{
    int id = 0;
    // Finished touches still in the list keep their number until BeginFrame removes them. With 0
    // and 2 taken, the result is 1.
    while (std::any_of(m_Tracked.begin(), m_Tracked.end(),
                       [id](const TrackedTouch& t) { return t.m_Touch.m_FingerId == id; }))
    {
        ++id;
    }
    return id;
}

void Input::Down(std::int64_t platformId, glm::vec2 position, bool mouse)
{
    // A second press of a finger that is already down is ignored.
    if (Find(platformId) != nullptr)
    {
        return;
    }
    TrackedTouch tracked;
    tracked.m_PlatformId = platformId;
    tracked.m_FramePosition = position;
    tracked.m_Touch.m_FingerId = LowestFreeFingerId();
    tracked.m_Touch.m_Phase = TouchPhase::Began;
    tracked.m_Touch.m_Position = position;
    tracked.m_Touch.m_IsMouse = mouse;
    tracked.m_Touch.m_IsOverInterface =
        m_OverInterfaceHook ? m_OverInterfaceHook(ScreenToReference(position)) : false;
    m_Tracked.push_back(tracked);
    RefreshPublicList();
}

void Input::Move(std::int64_t platformId, glm::vec2 position)
{
    TrackedTouch* tracked = Find(platformId);
    if (tracked == nullptr || position == tracked->m_Touch.m_Position)
    {
        return;
    }
    Touch& touch = tracked->m_Touch;
    touch.m_Position = position;
    if (touch.m_Phase == TouchPhase::Began)
    {
        // The frame it began in reports no motion; the next frame measures from here.
        tracked->m_FramePosition = position;
    }
    else
    {
        touch.m_Phase = TouchPhase::Moved;
        // Measured from the start of the frame, so several moves add up: from 10 to 14 to 17
        // reports 7.
        touch.m_DeltaPosition = position - tracked->m_FramePosition;
    }
    RefreshPublicList();
}

void Input::Up(std::int64_t platformId, glm::vec2 position, bool cancel)
{
    TrackedTouch* tracked = Find(platformId);
    if (tracked == nullptr)
    {
        return;
    }
    Touch& touch = tracked->m_Touch;
    // Ending now would overwrite Began before readers saw it, so the release waits for the next
    // BeginFrame.
    if (touch.m_Phase == TouchPhase::Began)
    {
        (cancel ? tracked->m_CancelPending : tracked->m_UpPending) = true;
        tracked->m_UpPosition = position;
    }
    else
    {
        touch.m_Phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
        touch.m_Position = position;
        touch.m_DeltaPosition = position - tracked->m_FramePosition;
    }
    RefreshPublicList();
}

void Input::RefreshPublicList()
{
    m_Touches.clear();
    m_Touches.reserve(m_Tracked.size());
    for (const TrackedTouch& tracked : m_Tracked)
    {
        Touch touch = tracked.m_Touch;
        touch.m_ReferencePosition = ScreenToReference(touch.m_Position);
        // The conversion is pure scaling without an offset, so it suits a delta as well as a
        // position.
        touch.m_ReferenceDeltaPosition = ScreenToReference(touch.m_DeltaPosition);
        m_Touches.push_back(touch);
    }
}

} // namespace Engine
