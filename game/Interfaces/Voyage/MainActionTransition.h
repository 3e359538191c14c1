#pragma once

#include "game/Interfaces/World/MarkerTransition.h"
#include "game/Tools/MainActionAnimation.h"

namespace Brelto::Tidewake::Interfaces
{

// Transition of the action panel of a voyage.
class MainActionTransition : public MarkerTransition<Tools::MainActionAnimation>
{
};

} // namespace Brelto::Tidewake::Interfaces
