#pragma once

#include "game/Interfaces/BaseInterfacePopup.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// How to sail: the game's manual.
class ManualPopup : public BaseInterfacePopup
{
public:
    // Lays the screen out with the kit (in ManualPopupLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);
};

} // namespace Brelto::Tidewake::Interfaces
