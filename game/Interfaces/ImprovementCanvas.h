#pragma once

#include "game/Interfaces/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{

// The boat's element tree, unlocked step by step.
class ImprovementCanvas : public BaseInterface
{
};

} // namespace Brelto::Tidewake::Interfaces
