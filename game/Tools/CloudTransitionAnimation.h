#pragma once

#include "game/Tools/TransitionMarkerAnimation.h"

namespace Brelto::Tidewake::Tools
{

// Marker of the cloud cover of the switch to the globe.
class CloudTransitionAnimation final : public TransitionMarkerAnimation<CloudTransitionAnimation>
{
};

} // namespace Brelto::Tidewake::Tools
