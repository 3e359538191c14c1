#pragma once

#include "game/Interfaces/BaseInterfacePopup.h"

namespace Brelto::Tidewake::Interfaces
{

// The boat's name to edit.
class ChangeBoatNamePopup : public BaseInterfacePopup
{
};

} // namespace Brelto::Tidewake::Interfaces
