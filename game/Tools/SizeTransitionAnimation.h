#pragma once

#include "game/Tools/TransitionMarkerAnimation.h"

namespace Brelto::Tidewake::Tools
{

// Marker of the screen switches.
class SizeTransitionAnimation final : public TransitionMarkerAnimation<SizeTransitionAnimation>
{
};

} // namespace Brelto::Tidewake::Tools
