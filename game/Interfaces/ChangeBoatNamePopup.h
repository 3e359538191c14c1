#pragma once

#include "game/Interfaces/BaseInterfacePopup.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// The boat's name to edit.
class ChangeBoatNamePopup : public BaseInterfacePopup
{
public:
    // Lays the screen out with the kit (in ChangeBoatNamePopupLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);
};

} // namespace Brelto::Tidewake::Interfaces
