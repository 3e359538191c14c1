#pragma once

#include <glm/glm.hpp>

namespace Engine
{
class Input;
}

namespace Brelto::Tidewake::Controls
{

// Reads the platform's touches for the controls. Positions are reference pixels of the 1080 x 1920
// portrait canvas, so the tuning of drags does not depend on the window's size. On a desktop the wheel and
// scripted pinches count as a pinch without a second finger.
class ControlSystem
{
public:
    static constexpr float MOBILE_SCROLL_RATIO = 0.05f;

    static bool IsPointerOverInterface(const Engine::Input& input);
    // Touch 0 began this frame.
    static bool GetDown(const Engine::Input& input);
    // Touch 0 ended (or was cancelled) this frame.
    static bool GetUp(const Engine::Input& input);
    static glm::vec2 GetPosition(const Engine::Input& input);
    static bool GetScroll(const Engine::Input& input);
    // Positive when the fingers move together.
    static float GetScrollValue(const Engine::Input& input);

    static bool IsPointerOverInterface();
    static bool GetDown();
    static bool GetUp();
    static glm::vec2 GetPosition();
    static bool GetScroll();
    static float GetScrollValue();
};

} // namespace Brelto::Tidewake::Controls
