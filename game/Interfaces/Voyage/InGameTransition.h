#pragma once

#include "game/Interfaces/World/MarkerTransition.h"
#include "game/Tools/InGameAnimation.h"

namespace Brelto::Tidewake::Interfaces
{

// Transition of the voyage screen's own panels.
class InGameTransition : public MarkerTransition<Tools::InGameAnimation>
{
};

} // namespace Brelto::Tidewake::Interfaces
