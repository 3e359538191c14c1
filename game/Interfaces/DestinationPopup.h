#pragma once

#include "game/Interfaces/BaseInterfacePopup.h"

namespace Brelto::Tidewake::Interfaces
{

// A journey that is still locked, with what unlocks it.
class DestinationPopup : public BaseInterfacePopup
{
};

} // namespace Brelto::Tidewake::Interfaces
