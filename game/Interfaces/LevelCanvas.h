#pragma once

#include "game/Interfaces/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{

// The voyage: distance, compass and the action bar.
class LevelCanvas : public BaseInterface
{
};

} // namespace Brelto::Tidewake::Interfaces
