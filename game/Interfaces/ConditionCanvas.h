#pragma once

#include "game/Interfaces/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{

// Base of the outcome screens of a voyage.
class ConditionCanvas : public BaseInterface
{
};

} // namespace Brelto::Tidewake::Interfaces
