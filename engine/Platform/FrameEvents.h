#pragma once

#include <glm/glm.hpp>

namespace Engine
{

// What the platform reported since the previous frame.
struct FrameEvents
{
    // The player or the system asked the application to close.
    bool m_Quit = false;
    // The application went to the background (or its window was minimized) ...
    bool m_Paused = false;
    // ... or came back. Both are reported once per transition, never twice in a row.
    bool m_Resumed = false;
    bool m_Resized = false;
    // Size of the frames in pixels after the events (drawable size, or the offscreen size when headless).
    glm::ivec2 m_FramebufferSize{0};
};

} // namespace Engine
