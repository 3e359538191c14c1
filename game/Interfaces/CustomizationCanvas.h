#pragma once

#include "game/Interfaces/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{

// Sails, hull and equipment looks of the selected boat, which the player turns around.
class CustomizationCanvas : public BaseInterface
{
};

} // namespace Brelto::Tidewake::Interfaces
