#pragma once

#include "game/Interfaces/ConditionCanvas.h"

namespace Brelto::Tidewake::Interfaces
{

// The voyage reached its harbour.
class WinCanvas : public ConditionCanvas
{
};

} // namespace Brelto::Tidewake::Interfaces
