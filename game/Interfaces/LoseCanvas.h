#pragma once

#include "game/Interfaces/ConditionCanvas.h"

namespace Brelto::Tidewake::Interfaces
{

// The voyage ended with a rescue.
class LoseCanvas : public ConditionCanvas
{
};

} // namespace Brelto::Tidewake::Interfaces
