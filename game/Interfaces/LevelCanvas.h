#pragma once

#include "game/Interfaces/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// The voyage: distance, compass and the action bar.
class LevelCanvas : public BaseInterface
{
public:
    // Lays the screen out with the kit (in LevelCanvasLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);
};

} // namespace Brelto::Tidewake::Interfaces
