#pragma once

#include "game/Interfaces/BaseInterfacePopup.h"

namespace Brelto::Tidewake::Interfaces
{

// The choice of an element before departure.
class OverviewPopup : public BaseInterfacePopup
{
};

} // namespace Brelto::Tidewake::Interfaces
