#pragma once

#include "game/Interfaces/BaseInterfacePopup.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// The choice of an element before departure.
class OverviewPopup : public BaseInterfacePopup
{
public:
    // Lays the screen out with the kit (in OverviewPopupLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);
};

} // namespace Brelto::Tidewake::Interfaces
