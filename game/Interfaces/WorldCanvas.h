#pragma once

#include "game/Interfaces/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// The globe with the harbours and the current boat's position.
class WorldCanvas : public BaseInterface
{
public:
    // Lays the screen out with the kit (in WorldCanvasLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);
};

} // namespace Brelto::Tidewake::Interfaces
