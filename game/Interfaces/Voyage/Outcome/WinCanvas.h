#pragma once

#include "game/Interfaces/Voyage/Outcome/ConditionCanvas.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// The voyage reached its harbour.
class WinCanvas : public ConditionCanvas
{
public:
    // Lays the screen out with the kit (in WinCanvasLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);

protected:
    Data::AudioID Sound() const override { return Data::AudioID::Win; }
};

} // namespace Brelto::Tidewake::Interfaces
