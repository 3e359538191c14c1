#pragma once

#include <string>

namespace Engine
{

// How the application window is created. `m_Width` x `m_Height` is the window size in screen points; in
// headless mode it is also the exact pixel size of every frame and screenshot.
struct WindowOptions
{
    int m_Width = 450;
    int m_Height = 800;
    bool m_Headless = false;
    // Shown in the window's title bar.
    std::string m_Title;
    // Vertical synchronisation for a real window; headless frames never wait.
    bool m_VSync = true;
};

} // namespace Engine
