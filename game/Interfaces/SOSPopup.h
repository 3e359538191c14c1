#pragma once

#include "game/Interfaces/BaseInterfacePopup.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// The call for rescue to confirm.
class SOSPopup : public BaseInterfacePopup
{
public:
    // Lays the screen out with the kit (in SOSPopupLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);
};

} // namespace Brelto::Tidewake::Interfaces
