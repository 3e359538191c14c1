#pragma once

#include "game/Interfaces/World/MarkerTransition.h"
#include "game/Tools/CloudTransitionAnimation.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// Transition of the cloud cover of the switch to the globe.
class WorldTransition : public MarkerTransition<Tools::CloudTransitionAnimation>
{
public:
    // Lays the screen out with the kit (in WorldTransitionLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);
};

} // namespace Brelto::Tidewake::Interfaces
