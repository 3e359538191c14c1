#include "engine/Platform/FrameLoop.h"

#include <emscripten.h>
#include <memory>

namespace Engine
{

namespace
{

struct Loop
{
    FrameLoop::FrameFunction m_Frame;
    FrameLoop::FinishFunction m_Finish;
};

std::unique_ptr<Loop> s_Loop;

void RunFrame()
{
    if (!s_Loop || s_Loop->m_Frame())
    {
        return;
    }
    emscripten_cancel_main_loop();
    const std::unique_ptr<Loop> loop = std::move(s_Loop);
    FrameLoop::Exit(loop->m_Finish());
}

} // namespace

// The browser paces the frames itself (one a screen refresh): `paced` has nothing left to do.
int FrameLoop::Run(FrameFunction frame, bool /*paced*/, FinishFunction finish)
{
    s_Loop = std::make_unique<Loop>(Loop{std::move(frame), std::move(finish)});
    // 0 frames a second: the browser's animation frames. The caller's stack is not unwound (the last
    // argument), so what it holds stays valid while the frames run.
    emscripten_set_main_loop(RunFrame, 0, 1);
    return 0;
}

void FrameLoop::Exit(int status)
{
    emscripten_cancel_main_loop();
    // The page hears how the game ended (the browser test reads it), then the program ends.
    EM_ASM(
        {
            if (Module.tidewakeExited)
            {
                Module.tidewakeExited($0);
            }
        },
        status);
    // Nothing runs after this, and the page stays as it is (a program cannot close its tab).
    emscripten_exit_with_live_runtime();
    __builtin_unreachable();
}

} // namespace Engine
