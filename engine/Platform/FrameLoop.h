#pragma once

#include <functional>

namespace Engine
{

// Runs the application's frames the way its platform wants them run. On the desktop a plain loop, paced to
// 60 frames a second when asked; in the browser each frame is one animation-frame callback, so the page
// gets control back between frames (a blocking loop would freeze the tab).
//
//     return Engine::FrameLoop::Run([&] { return PlayOneFrame(); },   // false ends the loop
//                                   paced, [&] { return TearDown(); }); // the exit status
class FrameLoop
{
public:
    using FrameFunction = std::function<bool()>;
    using FinishFunction = std::function<int()>;

    // Calls `frame` until it returns false, then `finish`, and returns the status `finish` gives. In the
    // browser the call never returns: the frames run from the page's event loop, the caller's stack is
    // left as it is (never unwound, so what it holds stays valid), and the status ends the program.
    static int Run(FrameFunction frame, bool paced, FinishFunction finish);
    // Ends the program at once with `status`, without tearing anything down (the saved game is already
    // written). In the browser the page hears the status first (Module.tidewakeExited).
    [[noreturn]] static void Exit(int status);
};

} // namespace Engine
