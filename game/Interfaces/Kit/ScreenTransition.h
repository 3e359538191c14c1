#pragma once

#include "game/Interfaces/World/MarkerTransition.h"
#include "game/Tools/SizeTransitionAnimation.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// Transition of screen switches of the interface manager.
class ScreenTransition : public MarkerTransition<Tools::SizeTransitionAnimation>
{
public:
    // Lays the screen out with the kit (in ScreenTransitionLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);
};

} // namespace Brelto::Tidewake::Interfaces
