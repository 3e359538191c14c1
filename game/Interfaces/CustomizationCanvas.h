#pragma once

#include "game/Interfaces/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// Sails, hull and equipment looks of the selected boat, which the player turns around.
class CustomizationCanvas : public BaseInterface
{
public:
    // Lays the screen out with the kit (in CustomizationCanvasLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);
};

} // namespace Brelto::Tidewake::Interfaces
