#pragma once

#include "game/Interfaces/Voyage/MainAction.h"

namespace Brelto::Tidewake::Interfaces
{

// The distress panel: the button that asks for rescue.
class SOSAction : public MainAction
{
};

} // namespace Brelto::Tidewake::Interfaces
