#pragma once

#include "game/Interfaces/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{

// The globe with the harbours and the current boat's position.
class WorldCanvas : public BaseInterface
{
};

} // namespace Brelto::Tidewake::Interfaces
