// The floor the game's memory and start are judged against: a program that is only SDL and GLES, doing what
// every frame of the game needs and nothing of its own. It opens the window (SDL's offscreen driver with
// --headless), a GLES 3.0 context, an audio device, and a WIDTH x HEIGHT colour and depth target, clears and
// reads it back for FRAMES frames, and exits.
//   tidewake_bare_target [--headless] [--size WxH] [--frames N]
#include <GLES3/gl3.h>
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// Returns 2 for an unknown option or one whose value is missing, 1 when SDL, the window or the
// context fails, and 0 after the last frame.
int main(int argc, char** argv)
{
    int width = 1080;
    int height = 1920;
    int frames = 60;
    bool headless = false;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--headless") == 0)
        {
            headless = true;
        }
        else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc &&
                 std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2 && width > 0 && height > 0)
        {
            // Both numbers came from the following argument, so it is stepped over: "540x960"
            // gives width 540 and height 960. A size that is incomplete, zero or negative fails
            // the condition and ends in the unknown option branch.
            ++i;
        }
        else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc)
        {
            // Text that atoi cannot read counts as 0: no frame is drawn and the zero-filled buffer
            // makes the program print 0.
            frames = std::atoi(argv[++i]);
        }
        else
        {
            std::fprintf(stderr, "tidewake_bare_target: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (headless)
    {
        // SDL_Init picks the drivers, so the hints must come before it. Override priority lets
        // them win over environment variables.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO) != 0)
    {
        std::fprintf(stderr, "tidewake_bare_target: %s\n", SDL_GetError());
        return 1;
    }
    // SDL reads these attributes when it creates the window and context; set later, they would
    // have no effect on either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Frames are drawn into a framebuffer of the full size, so the window's own size does not
    // matter: 1 x 1 when headless, otherwise half of each side, 540 x 960 by default.
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, headless ? 1 : width / 2,
                         headless ? 1 : height / 2, SDL_WINDOW_OPENGL | (headless ? SDL_WINDOW_HIDDEN : 0));
    // A failed window skips the context, so the one check below covers both failures.
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr)
    {
        std::fprintf(stderr, "tidewake_bare_target: %s\n", SDL_GetError());
        return 1;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 48000;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    // With no callback and nothing queued the device plays silence. An id of 0 means it could not
    // be opened, and the program then goes on without sound.
    const SDL_AudioDeviceID audio = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (audio != 0)
    {
        // SDL opens devices paused, so playback has to be started.
        SDL_PauseAudioDevice(audio, 0);
    }
    GLuint target = 0;
    GLuint colour = 0;
    GLuint depth = 0;
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glGenTextures(1, &colour);
    glBindTexture(GL_TEXTURE_2D, colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    // Depth and stencil share this one packed buffer, which must match the colour texture's size.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    // Four bytes a pixel, 8,294,400 at the default size. The casts come before the multiplication
    // so that it is not done in int.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int frame = 0; frame < frames; ++frame)
    {
        SDL_Event event;
        // Events are thrown away, but polling keeps the queue from filling up.
        while (SDL_PollEvent(&event) != 0)
        {
        }
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(0, 0, width, height);
        glClearColor(0.04f, 0.24f, 0.36f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        // Reading into client memory waits until the GPU has finished the clear.
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        SDL_GL_SwapWindow(window);
    }
    // The red byte of the bottom left pixel: 0.04 of 255 is 10.2, stored as 10.
    std::printf("%u\n", static_cast<unsigned>(pixels[0]));
    return 0;
}
