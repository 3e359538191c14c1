#pragma once

#include "game/Interfaces/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// The journeys that leave from the current boat's harbour.
class DestinationCanvas : public BaseInterface
{
public:
    // Lays the screen out with the kit (in DestinationCanvasLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);
};

} // namespace Brelto::Tidewake::Interfaces
