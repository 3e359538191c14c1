#pragma once

#include <glm/glm.hpp>

namespace Engine
{
class GameObject;
}

namespace Engine::UI
{

// One pointer (a finger, or the mouse as pointer 0) as the interface sees it. Positions are screen
// pixels, origin top-left, y down, as the platform reports them.
struct PointerEventData
{
    int m_PointerId = 0;
    glm::vec2 m_Position{0.0f};
    glm::vec2 m_PressPosition{0.0f};
    // Movement since the previous event of this pointer.
    glm::vec2 m_Delta{0.0f};
    // Object that received the pointer-down, and the one that receives the drag, if any.
    GameObject* m_PointerPress = nullptr;
    GameObject* m_PointerDrag = nullptr;
    // Topmost object under the pointer when the event was sent.
    GameObject* m_CurrentHit = nullptr;
    bool m_Dragging = false;
    // Cleared when the press turns into a drag: a drag never ends in a click.
    bool m_EligibleForClick = false;
};

} // namespace Engine::UI
