#pragma once

#include <string_view>
#include <vector>

namespace Engine
{
class Scene;
}

namespace Brelto::Tidewake::Interfaces
{

// The phone's back key (Escape on a desktop). It closes what is on top: a panel or a popup, else it goes
// back a screen, else (the hangar, the voyage with no panel open, a popup without a way back such as the
// terms) it asks before leaving the game; on that question it stays. It presses the way back a finger would
// (the close or back button of the top layer), so each keeps its own sound, checks and tutorial cue.
class BackNavigation
{
public:
    // The buttons that lead back, the innermost first: a panel inside a popup or screen before the popup
    // or screen that holds it.
    static const std::vector<std::string_view>& BackButtons();
    // Presses the way back of what is on top; false when nothing could answer (a screen changing).
    static bool Press(Engine::Scene& scene);
};

} // namespace Brelto::Tidewake::Interfaces
