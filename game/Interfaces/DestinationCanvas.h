#pragma once

#include "game/Interfaces/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{

// The journeys that leave from the current boat's harbour.
class DestinationCanvas : public BaseInterface
{
};

} // namespace Brelto::Tidewake::Interfaces
