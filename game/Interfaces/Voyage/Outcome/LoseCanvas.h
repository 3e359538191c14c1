#pragma once

#include "game/Interfaces/Voyage/Outcome/ConditionCanvas.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// The voyage ended with a rescue.
class LoseCanvas : public ConditionCanvas
{
public:
    // Lays the screen out with the kit (in LoseCanvasLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);

protected:
    Data::AudioID Sound() const override { return Data::AudioID::Lose; }
};

} // namespace Brelto::Tidewake::Interfaces
