#pragma once

#include "game/Interfaces/BaseInterfacePopup.h"

namespace Brelto::Tidewake::Interfaces
{

// A purchase of the general shop to confirm.
class GeneralShopPopup : public BaseInterfacePopup
{
};

} // namespace Brelto::Tidewake::Interfaces
