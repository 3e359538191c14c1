#pragma once

#include "game/Tools/TransitionMarkerAnimation.h"

namespace Brelto::Tidewake::Tools
{

// Marker of the voyage screen's own panels.
class InGameAnimation final : public TransitionMarkerAnimation<InGameAnimation>
{
};

} // namespace Brelto::Tidewake::Tools
