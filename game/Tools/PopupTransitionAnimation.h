#pragma once

#include "game/Tools/TransitionMarkerAnimation.h"

namespace Brelto::Tidewake::Tools
{

// Marker of popups appearing and leaving.
class PopupTransitionAnimation final : public TransitionMarkerAnimation<PopupTransitionAnimation>
{
};

} // namespace Brelto::Tidewake::Tools
