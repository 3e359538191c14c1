#pragma once

#include "game/Interfaces/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// Coins, diamonds, weather tokens, boats and zones for sale.
class GeneralShopCanvas : public BaseInterface
{
public:
    // Lays the screen out with the kit (in GeneralShopCanvasLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);
};

} // namespace Brelto::Tidewake::Interfaces
