#pragma once

#include "game/Interfaces/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// The boats for sale, filtered by brand, hull type and size.
class BoatShopCanvas : public BaseInterface
{
public:
    // Lays the screen out with the kit (in BoatShopCanvasLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);
};

} // namespace Brelto::Tidewake::Interfaces
