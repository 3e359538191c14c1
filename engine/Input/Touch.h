#pragma once

#include <glm/glm.hpp>

namespace Engine
{

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

// One finger (or the mouse) as seen during one frame. Positions are in window pixels (the frame's
// pixels, origin at the bottom-left corner, y up) and in reference pixels of the 1080 x 1920 portrait
// canvas (same origin and orientation).
struct Touch
{
    // Small stable number of the finger while it touches: the lowest number free when it went down.
    int m_FingerId = 0;
    TouchPhase m_Phase = TouchPhase::Began;
    glm::vec2 m_Position{0.0f};
    glm::vec2 m_ReferencePosition{0.0f};
    // Position now minus position at the end of the previous frame (zero in the frame it began).
    glm::vec2 m_DeltaPosition{0.0f};
    glm::vec2 m_ReferenceDeltaPosition{0.0f};
    // Asked of the interface hook once per frame for this touch.
    bool m_IsOverInterface = false;
    bool m_IsMouse = false;
};

} // namespace Engine
