#pragma once

namespace Engine
{

// The game's own way out (a "leave the game" confirmed by the player): the frame loop ends after the frame
// that asked, as when the window is closed.
class QuitRequest
{
public:
    static void Request();
    // Whether a quit was asked for; asking clears it.
    static bool Take();

private:
    static inline bool s_Requested = false;
};

} // namespace Engine
