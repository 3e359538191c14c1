#pragma once

#include "engine/Platform/FrameEvents.h"
#include "engine/Platform/WindowOptions.h"
#include "engine/Render/Image.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace Engine
{

class Input;
class RenderTarget;

// The application window with its OpenGL ES 3.0 context. Frames are drawn into the window's frame target
// (an offscreen framebuffer of the frame size) and copied to the screen by Present, so a screenshot is
// exactly what the player sees. Headless, the window lives on SDL's offscreen driver and no screen exists.
// Only one window may exist at a time; it owns SDL's video subsystem for its lifetime.
class Window
{
public:
    // Throws PlatformError with SDL's reason when the window or the context cannot be created.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Sets the driver hints of headless runs (offscreen video, dummy audio). Must precede any SDL
    // initialisation; the constructor calls it, audio code that starts earlier may call it first.
    static void ApplyDriverHints(bool headless);
    // True when an EGL display can be opened without a windowing system: the precondition of headless
    // rendering. Tests that need a GL context skip only when this is false.
    static bool CanOpenHeadlessDisplay();
    static Window* Current() { return s_Current; }

    bool IsHeadless() const { return m_Headless; }
    // Window size in screen points.
    glm::ivec2 GetSize() const;
    // Pixel size of the frames: the drawable size of the window, or the requested size headless.
    glm::ivec2 GetFramebufferSize() const;
    void SetSize(int width, int height);

    // Pumps the platform events, feeding touches, mouse, wheel and text into `input` (when given).
    FrameEvents PollEvents(Input* input);

    // Binds the frame target with a viewport covering it; every draw of the frame goes there.
    void BeginFrame();
    RenderTarget& GetFrameTarget() { return *m_FrameTarget; }
    // Exactly the pixels of the current frame, rows top to bottom.
    Image ReadFramePixels() const;
    bool SaveScreenshot(const std::string& path, std::string* error = nullptr) const;
    // Shows the frame on screen (copy and swap). Headless, it sends the frame's GL work on and waits until
    // the frame before it is drawn, as a display's swap does: the rasterizer is never more than a frame
    // behind, so a texture written in a later frame (a new glyph on an atlas page) never waits for a long
    // queue.
    void Present();

    // Tells the player why the game cannot go on, in a dialog over the window (nothing headless): a game
    // started from a menu has no terminal to read. Returns once the player closed it.
    void ShowError(const std::string& title, const std::string& message) const;

    // The screen sleep setting: false keeps the screen awake while the game runs.
    static void SetScreenSleepAllowed(bool allowed);
    static bool IsScreenSleepAllowed();

    const std::string& GetGlRenderer() const { return m_GlRenderer; }

private:
    void UpdateFrameTargetSize();
    // Platform parts (WindowDesktop.cpp, WindowWeb.cpp): the GL driver modules stay loaded until the
    // process exits, so that the leak checker of sanitizer builds can see their memory.
    static void PinSoftwareDriverForLeakChecks();
    static void KeepDriverModulesLoaded();

    static inline Window* s_Current = nullptr;
    bool m_Headless = false;
    glm::ivec2 m_HeadlessSize{0};
    void* m_SdlWindow = nullptr;
    void* m_GlContext = nullptr;
    std::unique_ptr<RenderTarget> m_FrameTarget;
    bool m_Paused = false;
    std::string m_GlRenderer;
    // Headless, the fence of the frame presented last (a GLsync), waited for at the next Present.
    void* m_FrameFence = nullptr;
};

} // namespace Engine
