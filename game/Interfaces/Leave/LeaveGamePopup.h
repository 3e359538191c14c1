#pragma once

#include "game/Interfaces/Kit/BaseInterfacePopup.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// Asks before the game closes, when the back key is pressed on a screen with nowhere to go back to.
class LeaveGamePopup : public BaseInterfacePopup
{
public:
    // Lays the popup out with the kit (in LeaveGamePopupLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);
};

} // namespace Brelto::Tidewake::Interfaces
