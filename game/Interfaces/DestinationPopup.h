#pragma once

#include "game/Interfaces/BaseInterfacePopup.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// A journey that is still locked, with what unlocks it.
class DestinationPopup : public BaseInterfacePopup
{
public:
    // Lays the screen out with the kit (in DestinationPopupLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);
};

} // namespace Brelto::Tidewake::Interfaces
