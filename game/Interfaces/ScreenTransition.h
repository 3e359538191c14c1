#pragma once

#include "game/Interfaces/MarkerTransition.h"
#include "game/Tools/SizeTransitionAnimation.h"

namespace Brelto::Tidewake::Interfaces
{

// Transition of screen switches of the interface manager.
class ScreenTransition : public MarkerTransition<Tools::SizeTransitionAnimation>
{
};

} // namespace Brelto::Tidewake::Interfaces
