#pragma once

#include "game/Interfaces/BaseInterface.h"

namespace Brelto::Tidewake::Interfaces
{

// Coins, diamonds, weather tokens, boats and zones for sale.
class GeneralShopCanvas : public BaseInterface
{
};

} // namespace Brelto::Tidewake::Interfaces
