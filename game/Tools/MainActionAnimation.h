#pragma once

#include "game/Tools/TransitionMarkerAnimation.h"

namespace Brelto::Tidewake::Tools
{

// Marker of the voyage action panel.
class MainActionAnimation final : public TransitionMarkerAnimation<MainActionAnimation>
{
};

} // namespace Brelto::Tidewake::Tools
