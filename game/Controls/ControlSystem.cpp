/*
 * Turns raw touches into press, release, position and pinch answers for the controls. The class
 * keeps no state: each call asks the given input afresh, and the overloads without a parameter
 * pass on the main input. Press, release and position follow touch 0 alone, while pinching looks
 * at how many fingers are down.
 */
#include "game/Controls/ControlSystem.h"

#include "engine/Input/Input.h"

#include <glm/geometric.hpp>

namespace Brelto::Tidewake::Controls
{

namespace
{
// A cancelled touch counts as a release, otherwise a press seen by GetDown could stay without its
// GetUp.
bool IsEnded(Engine::TouchPhase phase)
{
    return phase == Engine::TouchPhase::Ended || phase == Engine::TouchPhase::Canceled;
}

// Window pixels of the platform's pinch turned into reference pixels.
float PinchToReference(const Engine::Input& input, float windowPixels)
{
    const glm::ivec2 screen = input.GetScreenSize();
    // Guards the division below; without a usable height the amount passes through unscaled.
    if (screen.y <= 0)
    {
        return windowPixels;
    }
    // With a reference height of 1920, 50 pixels on a window 960 high become 100.
    return windowPixels * Engine::Input::REFERENCE_SIZE.y / static_cast<float>(screen.y);
}
} // namespace

bool ControlSystem::IsPointerOverInterface(const Engine::Input& input)
{
    return input.IsPointerOverInterface();
}

bool ControlSystem::GetDown(const Engine::Input& input)
{
    const auto touch = input.GetTouch(0);
    return touch && touch->m_Phase == Engine::TouchPhase::Began;
}

bool ControlSystem::GetUp(const Engine::Input& input)
{
    const auto touch = input.GetTouch(0);
    return touch && IsEnded(touch->m_Phase);
}

glm::vec2 ControlSystem::GetPosition(const Engine::Input& input)
{
    const auto touch = input.GetTouch(0);
    // Without a touch this gives (0, 0), which a caller cannot tell from a real touch at the
    // origin.
    return touch ? touch->m_ReferencePosition : glm::vec2(0.0f);
}

bool ControlSystem::GetScroll(const Engine::Input& input)
{
    // Two fingers count even while they rest; three or more never do.
    return input.TouchCount() == 2 || (input.TouchCount() < 2 && input.PinchAmount() != 0.0f);
}

float ControlSystem::GetScrollValue(const Engine::Input& input)
{
    if (input.TouchCount() == 2)
    {
        const Engine::Touch& a = input.Touches()[0];
        const Engine::Touch& b = input.Touches()[1];
        // Taking away each finger's movement restores the last gap: 300 before and 200 now gives
        // 100 * 0.05 = 5.
        const float previous = glm::distance(a.m_ReferencePosition - a.m_ReferenceDeltaPosition,
                                             b.m_ReferencePosition - b.m_ReferenceDeltaPosition);
        const float now = glm::distance(a.m_ReferencePosition, b.m_ReferencePosition);
        return (previous - now) * MOBILE_SCROLL_RATIO;
    }
    if (input.TouchCount() < 2)
    {
        return PinchToReference(input, input.PinchAmount()) * MOBILE_SCROLL_RATIO;
    }
    return 0.0f;
}

bool ControlSystem::IsPointerOverInterface()
{
    return IsPointerOverInterface(Engine::Input::Main());
}
bool ControlSystem::GetDown()
{
    return GetDown(Engine::Input::Main());
}
bool ControlSystem::GetUp()
{
    return GetUp(Engine::Input::Main());
}
glm::vec2 ControlSystem::GetPosition()
{
    return GetPosition(Engine::Input::Main());
}
bool ControlSystem::GetScroll()
{
    return GetScroll(Engine::Input::Main());
}
float ControlSystem::GetScrollValue()
{
    return GetScrollValue(Engine::Input::Main());
}

} // namespace Brelto::Tidewake::Controls
