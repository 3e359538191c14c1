/*
 * Runs frames back to back on the calling thread, blocking it until one returns false.
 */
#include "engine/Platform/FrameLoop.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace Engine
{

int FrameLoop::Run(FrameFunction frame, bool paced, FinishFunction finish)
{
    using Clock = std::chrono::steady_clock;
    const auto frameBudget = std::chrono::microseconds(16667);
    for (;;)
    {
        const auto started = Clock::now();
        if (!frame())
        {
            break;
        }
        if (paced)
        {
            // The deadline counts from the frame's start: a 10 ms frame sleeps about 6.7 ms, a 20
            // ms one not at all.
            std::this_thread::sleep_until(started + frameBudget);
        }
    }
    return finish();
}

void FrameLoop::Exit(int status)
{
    std::_Exit(status);
}

} // namespace Engine
