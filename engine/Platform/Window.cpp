/*
 * Opens the SDL window with its OpenGL ES context, turns SDL events into input calls and frame
 * flags, and moves finished frames to the screen. The constructor builds everything in order and
 * the destructor takes it down in reverse; between them a frame runs PollEvents, BeginFrame, the
 * drawing and Present. Drawing goes to m_FrameTarget, whose size follows GetFramebufferSize, and
 * input positions are converted to that same pixel space with y pointing up. Two statics outlive a
 * single call: the current window, and the screen sleep setting, which also outlives the window.
 */
#include "engine/Platform/Window.h"

#include "engine/Input/Input.h"
#include "engine/Platform/PlatformError.h"
#include "engine/Render/GpuContext.h"
#include "engine/Render/RenderTarget.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <algorithm>
#include <optional>

namespace Engine
{

namespace
{

// Kept outside the window so that a choice made before the window exists is applied by the
// constructor.
bool s_ScreenSleepAllowed = true;

SDL_Window* AsSdl(void* window)
{
    return static_cast<SDL_Window*>(window);
}

// Maps editing and navigation keys; a key without a mapping gives nothing and PollEvents drops it.
// Typed characters do not come this way, they arrive as SDL_TEXTINPUT.
std::optional<Key> KeyOf(SDL_Keycode code)
{
    switch (code)
    {
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    // Android's back button reaches this case because ApplyDriverHints asks SDL to trap it; Escape
    // stands in for it on a keyboard.
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Back;
    default:
        return std::nullopt;
    }
}

} // namespace

void Window::ApplyDriverHints(bool headless)
{
    if (headless)
    {
        // Override priority beats the SDL_VIDEODRIVER and SDL_AUDIODRIVER environment variables,
        // which would win over a hint of normal priority.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    // Touches and the mouse are read separately; synthesized duplicates would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

// The destructor does not run when a constructor throws, so each failure below undoes by hand what
// was started before it. s_Current is set last and so never points to a half-built window.
Window::Window(const WindowOptions& options) : m_Headless(options.m_Headless)
{
    if (s_Current != nullptr)
    {
        throw PlatformError("a window already exists");
    }
    ApplyDriverHints(m_Headless);
    PinSoftwareDriverForLeakChecks();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    {
        throw PlatformError(std::string("cannot start the video system: ") + SDL_GetError());
    }

    const int width = std::max(options.m_Width, 1);
    const int height = std::max(options.m_Height, 1);
    // Set before the first GetFramebufferSize call below, which returns it when headless.
    m_HeadlessSize = glm::ivec2(width, height);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // With high-DPI allowed the drawable can have more pixels than the window has points, which is
    // why GetSize and GetFramebufferSize are separate.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (m_Headless)
    {
        flags |= SDL_WINDOW_HIDDEN;
    }
    m_SdlWindow = SDL_CreateWindow(options.m_Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, flags);
    if (m_SdlWindow == nullptr)
    {
        // The text is copied first, since the clean-up calls may replace SDL's last error.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw PlatformError("cannot create the window: " + reason);
    }
    m_GlContext = SDL_GL_CreateContext(AsSdl(m_SdlWindow));
    if (m_GlContext == nullptr)
    {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(AsSdl(m_SdlWindow));
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw PlatformError("cannot create an OpenGL ES 3.0 context: " + reason);
    }
    // The driver is loaded by now, as creating the context needs it.
    KeepDriverModulesLoaded();
    GpuContext::Begin();
    SDL_GL_MakeCurrent(AsSdl(m_SdlWindow), m_GlContext);
    SDL_GL_SetSwapInterval(options.m_VSync && !m_Headless ? 1 : 0);
    if (const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER)))
    {
        m_GlRenderer = renderer;
    }

    try
    {
        // The frame target makes GL objects, so it comes after the context is current; if it
        // throws, the context and window are released before the exception goes on.
        const glm::ivec2 size = GetFramebufferSize();
        m_FrameTarget = std::make_unique<RenderTarget>(size.x, size.y);
    }
    catch (...)
    {
        GpuContext::End();
        SDL_GL_DeleteContext(m_GlContext);
        SDL_DestroyWindow(AsSdl(m_SdlWindow));
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw;
    }
    SetScreenSleepAllowed(s_ScreenSleepAllowed);
    // Desktop SDL starts text input with the video system; the keyboard belongs to focused input fields only.
    SDL_StopTextInput();
    s_Current = this;
}

Window::~Window()
{
    if (s_Current == this)
    {
        s_Current = nullptr;
    }
    // The GL deletions below act on whichever context is current, so this window's own is selected
    // first.
    SDL_GL_MakeCurrent(AsSdl(m_SdlWindow), m_GlContext);
    // Modules the driver loaded while drawing (after the window was created) must stay too.
    KeepDriverModulesLoaded();
    // Released here by hand: members are destroyed after this body, when the context would already
    // be gone.
    m_FrameTarget.reset();
    if (m_FrameFence != nullptr)
    {
        glDeleteSync(static_cast<GLsync>(m_FrameFence));
        m_FrameFence = nullptr;
    }
    GpuContext::End();
    SDL_GL_MakeCurrent(nullptr, nullptr);
    SDL_GL_DeleteContext(m_GlContext);
    SDL_DestroyWindow(AsSdl(m_SdlWindow));
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 Window::GetSize() const
{
    if (m_Headless)
    {
        return m_HeadlessSize;
    }
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(AsSdl(m_SdlWindow), &w, &h);
    return glm::ivec2(w, h);
}

glm::ivec2 Window::GetFramebufferSize() const
{
    if (m_Headless)
    {
        return m_HeadlessSize;
    }
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(AsSdl(m_SdlWindow), &w, &h);
    // A drawable size of zero would give a frame target without pixels, so each side is at least
    // 1.
    return glm::ivec2(std::max(w, 1), std::max(h, 1));
}

// The target is resized at once instead of waiting for a size event, which PollEvents ignores when
// headless.
void Window::SetSize(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    m_HeadlessSize = glm::ivec2(width, height);
    SDL_SetWindowSize(AsSdl(m_SdlWindow), width, height);
    UpdateFrameTargetSize();
}

void Window::UpdateFrameTargetSize()
{
    const glm::ivec2 size = GetFramebufferSize();
    m_FrameTarget->Resize(size.x, size.y);
}

// Empties SDL's queue in two steps per event: the first switch handles quitting, pausing and
// resizing even without an input, the second feeds the input. With a null input, touches, keys and
// text are taken off the queue and dropped.
FrameEvents Window::PollEvents(Input* input)
{
    FrameEvents events;
    const glm::ivec2 windowSize = glm::max(GetSize(), glm::ivec2(1));
    glm::ivec2 pixels = GetFramebufferSize();
    if (input != nullptr)
    {
        input->SetScreenSize(pixels);
    }
    // Mouse positions come in window points from the top left and leave in frame pixels from the
    // bottom left. With a 450x800 window and 900x1600 pixels the scale is 2, so (100, 200) becomes
    // (200, 1200).
    const auto fromPoints = [&](int x, int y)
    {
        const glm::vec2 scale = glm::vec2(pixels) / glm::vec2(windowSize);
        return glm::vec2(static_cast<float>(x) * scale.x, static_cast<float>(windowSize.y - y) * scale.y);
    };
    // Touch positions come as fractions of the window: (0.5, 0.25) on 900x1600 pixels becomes
    // (450, 1200).
    const auto fromNormalized = [&](float x, float y)
    {
        return glm::vec2(x * static_cast<float>(pixels.x), (1.0f - y) * static_cast<float>(pixels.y));
    };
    // Joins finger and device into one key, so that equal finger numbers on two devices stay
    // apart: finger 3 on device 2 gives 2097152 ^ 3 = 2097155.
    const auto fingerKey = [](const SDL_TouchFingerEvent& finger)
    {
        return static_cast<std::int64_t>(finger.fingerId) ^ (static_cast<std::int64_t>(finger.touchId) << 20);
    };
    // Reports changes only. Minimizing and entering the background can both arrive for one pause,
    // and the second is ignored. Pausing also cancels the input's touches, as a finger held then
    // may never report its release.
    const auto pause = [&](bool paused)
    {
        if (paused == m_Paused)
        {
            return;
        }
        m_Paused = paused;
        (paused ? events.m_Paused : events.m_Resumed) = true;
        if (paused && input != nullptr)
        {
            input->OnCancelAll();
        }
    };

    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
    {
        switch (event.type)
        {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            events.m_Quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            pause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            pause(false);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event)
            {
            case SDL_WINDOWEVENT_MINIMIZED:
                pause(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                pause(false);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                if (!m_Headless)
                {
                    events.m_Resized = true;
                    UpdateFrameTargetSize();
                    // Refreshed at once, so that touches later in this same poll and the returned
                    // frame size use the new pixels.
                    pixels = GetFramebufferSize();
                    if (input != nullptr)
                    {
                        input->SetScreenSize(pixels);
                    }
                }
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
        if (input == nullptr)
        {
            continue;
        }
        switch (event.type)
        {
        case SDL_FINGERDOWN:
            // A second guard beside the hints: a touch made from the mouse is skipped here, and a
            // mouse event made from a touch is skipped below.
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
            {
                input->OnFingerDown(fingerKey(event.tfinger),
                                    fromNormalized(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
            {
                input->OnFingerMove(fingerKey(event.tfinger),
                                    fromNormalized(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERUP:
            if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
            {
                input->OnFingerUp(fingerKey(event.tfinger), fromNormalized(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
            {
                input->OnMouseButton(event.type == SDL_MOUSEBUTTONDOWN,
                                     fromPoints(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
            {
                input->OnMouseMove(fromPoints(event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID)
            {
                // A flipped wheel reports the opposite sign, so it is negated: -1 becomes 1, and
                // the input sees one direction on all settings.
                const float notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                                      : event.wheel.preciseY;
                input->OnMouseWheel(notches);
            }
            break;
        case SDL_TEXTINPUT:
            input->OnText(event.text.text);
            break;
        case SDL_KEYDOWN:
            // Held keys repeat as further key-down events, so holding Backspace calls OnKey again
            // and again.
            if (const std::optional<Key> key = KeyOf(event.key.keysym.sym))
            {
                input->OnKey(*key);
            }
            break;
        default:
            break;
        }
    }
    events.m_FramebufferSize = pixels;
    return events;
}

void Window::BeginFrame()
{
    SDL_GL_MakeCurrent(AsSdl(m_SdlWindow), m_GlContext);
    m_FrameTarget->Bind();
}

Image Window::ReadFramePixels() const
{
    return m_FrameTarget->ReadPixels();
}

void Window::ShowError(const std::string& title, const std::string& message) const
{
    if (!m_Headless)
    {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), AsSdl(m_SdlWindow));
    }
}

bool Window::SaveScreenshot(const std::string& path, std::string* error) const
{
    return ReadFramePixels().SavePng(path, error);
}

void Window::Present()
{
    if (m_Headless)
    {
        // The first headless frame only stores its fence. The second makes its own, waits for the
        // first, deletes it and takes its place.
        GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        // Sends the commands and the new fence to the GPU; without it they could sit in the queue
        // while the older frame is awaited.
        glFlush();
        if (m_FrameFence != nullptr)
        {
            constexpr GLuint64 SECOND = 1'000'000'000;
            // The wait ends after one second at the latest, and the frame goes on whatever the
            // result.
            glClientWaitSync(static_cast<GLsync>(m_FrameFence), GL_SYNC_FLUSH_COMMANDS_BIT, SECOND);
            glDeleteSync(static_cast<GLsync>(m_FrameFence));
        }
        m_FrameFence = drawn;
        return;
    }
    m_FrameTarget->BlitToDefault(GetFramebufferSize());
    SDL_GL_SwapWindow(AsSdl(m_SdlWindow));
}

void Window::SetScreenSleepAllowed(bool allowed)
{
    s_ScreenSleepAllowed = allowed;
    // Before the video system runs, the choice is only remembered; the constructor passes it on
    // later.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
    {
        return;
    }
    if (allowed)
    {
        SDL_EnableScreenSaver();
    }
    else
    {
        SDL_DisableScreenSaver();
    }
}

bool Window::IsScreenSleepAllowed()
{
    return s_ScreenSleepAllowed;
}

} // namespace Engine
