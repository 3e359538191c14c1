#pragma once

#include "game/Interfaces/BaseInterfacePopup.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// What one boat element does.
class InformationPopup : public BaseInterfacePopup
{
public:
    // Lays the screen out with the kit (in InformationPopupLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);
};

} // namespace Brelto::Tidewake::Interfaces
