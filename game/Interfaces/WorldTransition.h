#pragma once

#include "game/Interfaces/MarkerTransition.h"
#include "game/Tools/CloudTransitionAnimation.h"

namespace Brelto::Tidewake::Interfaces
{

// Transition of the cloud cover of the switch to the globe.
class WorldTransition : public MarkerTransition<Tools::CloudTransitionAnimation>
{
};

} // namespace Brelto::Tidewake::Interfaces
