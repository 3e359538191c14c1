#pragma once

#include "game/Interfaces/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{

// The boat's elements before departure, with the start button.
class OverviewCanvas : public BaseInterface
{
};

} // namespace Brelto::Tidewake::Interfaces
