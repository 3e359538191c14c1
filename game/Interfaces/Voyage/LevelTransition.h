#pragma once

#include "game/Interfaces/World/MarkerTransition.h"
#include "game/Tools/WaterTransitionAnimation.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// Transition of the water cover of a voyage's start and of its outcome screens.
class LevelTransition : public MarkerTransition<Tools::WaterTransitionAnimation>
{
public:
    // Lays the screen out with the kit (in LevelTransitionLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);
};

} // namespace Brelto::Tidewake::Interfaces
