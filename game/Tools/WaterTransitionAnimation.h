#pragma once

#include "game/Tools/TransitionMarkerAnimation.h"

namespace Brelto::Tidewake::Tools
{

// Marker of the water wipe into and out of a voyage.
class WaterTransitionAnimation final : public TransitionMarkerAnimation<WaterTransitionAnimation>
{
};

} // namespace Brelto::Tidewake::Tools
