#pragma once

#include "game/Interfaces/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// The boat's elements before departure, with the start button.
class OverviewCanvas : public BaseInterface
{
public:
    // Lays the screen out with the kit (in OverviewCanvasLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);
};

} // namespace Brelto::Tidewake::Interfaces
