#pragma once

#include "engine/Input/Input.h"
#include "engine/Math/Mathf.h"
#include "engine/Platform/FrameEvents.h"
#include "engine/Platform/Window.h"
#include "engine/Platform/WindowOptions.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace Engine
{

class Renderer;
class Scene;

// One frame of the application: events, 3D pass, interface overlay, screenshot, present.
//
//     Engine::WindowOptions options;             // --size WxH, --headless
//     options.m_Width = 1080; options.m_Height = 1920; options.m_Headless = true;
//     Engine::FrameDriver frame(options);        // throws Engine::PlatformError with the reason
//     frame.SetOverlay([&](glm::ivec2 size) { ui.Draw(size); });
//     while (running)
//     {
//         const float dt = ...;                  // wall clock, or --fixed-dt
//         const Engine::FrameEvents events = frame.PollEvents(dt);
//         if (events.m_Quit) break;
//         if (events.m_Paused || events.m_Resumed) scene.SendApplicationPause(events.m_Paused);
//         scene.Update(dt);                      // game code reads Engine::Input::Main()
//         frame.Render(&scene);
//         if (screenshotWanted) frame.SaveScreenshot("shot.png", &error);
//         frame.Present();
//     }
//
// The overlay callback runs after the 3D pass, with the frame target bound, the viewport covering it,
// blending on (source alpha, one minus source alpha) and depth test, depth writes and face culling off.
class FrameDriver
{
public:
    using OverlayCallback = std::function<void(glm::ivec2 framebufferSize)>;

    explicit FrameDriver(const WindowOptions& options, Input& input = Input::Main());
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;
    ~FrameDriver();

    Window& GetWindow() { return *m_Window; }
    Input& GetInput() { return *m_Input; }
    Renderer& GetRenderer() { return *m_Renderer; }
    glm::ivec2 GetFramebufferSize() const { return m_Window->GetFramebufferSize(); }

    // Starts the frame's input (touches age, injected gestures advance by `deltaTime`), pumps the platform
    // events and finishes the input.
    FrameEvents PollEvents(float deltaTime);
    // Clears the frame, draws `scene` from its cameras (nothing 3D when null), then the overlay.
    void Render(Scene* scene);
    void SetOverlay(OverlayCallback overlay) { m_Overlay = std::move(overlay); }
    // Whether Render fills pixels. Off, every draw is still issued (the scene's and the overlay's work, the
    // uploads, the shaders' vertex stage) but nothing is rasterized: for runs that never look at the frame,
    // where filling it is most of the driver's work. On by default.
    void SetDrawsPixels(bool draws) { m_DrawsPixels = draws; }
    bool DrawsPixels() const { return m_DrawsPixels; }
    // Colour the frame is cleared to before the cameras draw.
    void SetClearColor(Color color) { m_ClearColor = color; }
    // The current frame exactly as shown, at the frame size. Valid after Render, also after Present.
    bool SaveScreenshot(const std::string& path, std::string* error = nullptr) const;
    Image ReadFramePixels() const { return m_Window->ReadFramePixels(); }
    void Present();

private:
    std::unique_ptr<Window> m_Window;
    std::unique_ptr<Renderer> m_Renderer;
    Input* m_Input;
    OverlayCallback m_Overlay;
    Color m_ClearColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool m_DrawsPixels = true;
};

} // namespace Engine
