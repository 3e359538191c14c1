#pragma once

#include "game/Interfaces/World/MarkerTransition.h"
#include "game/Tools/PopupTransitionAnimation.h"

namespace Brelto::Tidewake::Interfaces
{

// Transition of popups appearing and leaving, and sub-panels of popups.
class PopupTransition : public MarkerTransition<Tools::PopupTransitionAnimation>
{
};

} // namespace Brelto::Tidewake::Interfaces
