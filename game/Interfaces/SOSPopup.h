#pragma once

#include "game/Interfaces/BaseInterfacePopup.h"

namespace Brelto::Tidewake::Interfaces
{

// The call for rescue to confirm.
class SOSPopup : public BaseInterfacePopup
{
};

} // namespace Brelto::Tidewake::Interfaces
