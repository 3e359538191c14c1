#pragma once

#include "game/Interfaces/BaseInterfacePopup.h"

namespace Brelto::Tidewake::Interfaces
{

// How to sail: the game's manual.
class ManualPopup : public BaseInterfacePopup
{
};

} // namespace Brelto::Tidewake::Interfaces
