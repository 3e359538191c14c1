#pragma once

#include "engine/Input/Touch.h"

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{

enum class Key
{
    Backspace,
    Delete,
    Return,
    Left,
    Right,
    Home,
    End,
    // Escape on a desktop, the system back button on a phone.
    Back,
};

// Touch input of one frame. The mouse acts as a touch (left button held); the wheel and two fingers give a
// pinch. Platform events arrive through the On... calls (the window's event pump), scripted input through
// the Inject... calls; both are turned into the same touch list.
//
// Frame protocol: BeginFrame(delta) -> events -> EndEvents() -> game reads Touches()/PinchAmount().
// A touch that went down and up within one frame is reported as Began this frame and Ended the next, so a
// quick tap is never lost.
class Input
{
public:
    Input();

    // The instance the frame driver feeds and the game reads.
    static Input& Main();

    static constexpr glm::vec2 REFERENCE_SIZE{1080.0f, 1920.0f};

    // Window pixel size used to convert to reference pixels.
    void SetScreenSize(glm::ivec2 size) { m_ScreenSize = size; }
    glm::ivec2 GetScreenSize() const { return m_ScreenSize; }
    glm::vec2 ScreenToReference(glm::vec2 screen) const;
    glm::vec2 ReferenceToScreen(glm::vec2 reference) const;

    // Asked once per touch per frame, with the touch's reference position: is it over an interface element?
    void SetOverInterfaceHook(std::function<bool(glm::vec2)> hook) { m_OverInterfaceHook = std::move(hook); }

    // Ends the previous frame's touches, ages the others to Stationary, clears the pinch and the text, and
    // advances injected gestures by `deltaTime` seconds.
    void BeginFrame(float deltaTime);
    // Computes the two-finger pinch and asks the interface hook; call after the events of the frame.
    void EndEvents();
    // Forgets every touch, gesture and pending event.
    void Reset();

    // --- reading
    int TouchCount() const { return static_cast<int>(m_Touches.size()); }
    const std::vector<Touch>& Touches() const { return m_Touches; }
    // Touch by index in the list (0 is the oldest finger still down); nullopt when out of range.
    std::optional<Touch> GetTouch(int index) const;
    // True when any current touch is over an interface element.
    bool IsPointerOverInterface() const;
    // Distance between the two fingers at the previous frame minus now, in window pixels (positive when the
    // fingers move together); the wheel and injected pinches add to it. Zero without a pinch this frame.
    float PinchAmount() const { return m_Pinch; }
    // UTF-8 text typed this frame while text input is on.
    const std::string& TextThisFrame() const { return m_Text; }
    const std::vector<Key>& KeysThisFrame() const { return m_Keys; }

    // --- text input (an input field has focus)
    void StartTextInput();
    void StopTextInput();
    bool IsTextInputActive() const { return m_TextInputActive; }

    // --- platform events, in window pixels (origin bottom-left)
    void OnFingerDown(std::int64_t platformId, glm::vec2 position);
    void OnFingerMove(std::int64_t platformId, glm::vec2 position);
    void OnFingerUp(std::int64_t platformId, glm::vec2 position);
    void OnFingerCancel(std::int64_t platformId);
    void OnMouseButton(bool down, glm::vec2 position);
    void OnMouseMove(glm::vec2 position);
    // Wheel notches, positive away from the player (zoom in, like fingers moving apart).
    void OnMouseWheel(float notches);
    void OnText(const std::string& utf8);
    void OnKey(Key key);
    // Every touch is canceled (the application lost focus).
    void OnCancelAll();

    // Window pixels of pinch per wheel notch.
    void SetWheelPinchPixels(float pixels) { m_WheelPinchPixels = pixels; }

    // --- scripted input, in reference pixels
    // Down this frame, up the next.
    void InjectTap(glm::vec2 reference);
    // Down at `from`, moving linearly to `to` over `seconds` of frame time, up in the frame after arriving.
    void InjectDrag(glm::vec2 from, glm::vec2 to, float seconds);
    // Adds `amount` (window pixels, as PinchAmount) to the next frame's pinch.
    void InjectPinch(float amount);
    bool IsInjecting() const { return !m_Gestures.empty(); }

private:
    struct TrackedTouch
    {
        Touch m_Touch;
        std::int64_t m_PlatformId = 0;
        glm::vec2 m_FramePosition{0.0f};
        bool m_UpPending = false;
        bool m_CancelPending = false;
        glm::vec2 m_UpPosition{0.0f};
    };
    struct Gesture
    {
        std::int64_t m_PlatformId = 0;
        glm::vec2 m_From{0.0f};
        glm::vec2 m_To{0.0f};
        float m_Duration = 0.0f;
        float m_Elapsed = 0.0f;
        bool m_Started = false;
    };

    TrackedTouch* Find(std::int64_t platformId);
    void Down(std::int64_t platformId, glm::vec2 position, bool mouse);
    void Move(std::int64_t platformId, glm::vec2 position);
    void Up(std::int64_t platformId, glm::vec2 position, bool cancel);
    int LowestFreeFingerId() const;
    void RefreshPublicList();

    static constexpr std::int64_t MOUSE_ID = -1;
    glm::ivec2 m_ScreenSize{1080, 1920};
    std::function<bool(glm::vec2)> m_OverInterfaceHook;
    std::vector<TrackedTouch> m_Tracked;
    std::vector<Touch> m_Touches;
    std::vector<Gesture> m_Gestures;
    std::int64_t m_NextInjectedId = -1000;
    float m_Pinch = 0.0f;
    float m_PendingPinch = 0.0f;
    float m_WheelPinchPixels = 20.0f;
    std::string m_Text;
    std::vector<Key> m_Keys;
    bool m_TextInputActive = false;
    bool m_MouseDown = false;
};

} // namespace Engine
