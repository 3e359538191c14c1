#pragma once

#include "game/Interfaces/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// Timed missions on ready-made boats.
class MissionCanvas : public BaseInterface
{
public:
    // Lays the screen out with the kit (in MissionCanvasLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);
};

} // namespace Brelto::Tidewake::Interfaces
