#pragma once

#include "game/Interfaces/BaseInterfacePopup.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// A purchase of the general shop to confirm.
class GeneralShopPopup : public BaseInterfacePopup
{
public:
    // Lays the screen out with the kit (in GeneralShopPopupLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);
};

} // namespace Brelto::Tidewake::Interfaces
