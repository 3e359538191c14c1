#pragma once

#include "game/Interfaces/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{

// The boats for sale, filtered by brand, hull type and size.
class BoatShopCanvas : public BaseInterface
{
};

} // namespace Brelto::Tidewake::Interfaces
