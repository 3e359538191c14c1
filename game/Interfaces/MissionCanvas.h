#pragma once

#include "game/Interfaces/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{

// Timed missions on ready-made boats.
class MissionCanvas : public BaseInterface
{
};

} // namespace Brelto::Tidewake::Interfaces
