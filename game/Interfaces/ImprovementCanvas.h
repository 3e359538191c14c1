#pragma once

#include "game/Interfaces/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// The boat's element tree, unlocked step by step.
class ImprovementCanvas : public BaseInterface
{
public:
    // Lays the screen out with the kit (in ImprovementCanvasLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);
};

} // namespace Brelto::Tidewake::Interfaces
