#pragma once

#include "game/Interfaces/MarkerTransition.h"
#include "game/Tools/WaterTransitionAnimation.h"

namespace Brelto::Tidewake::Interfaces
{

// Transition of the water cover of a voyage's start and of its outcome screens.
class LevelTransition : public MarkerTransition<Tools::WaterTransitionAnimation>
{
};

} // namespace Brelto::Tidewake::Interfaces
