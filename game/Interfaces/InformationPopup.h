#pragma once

#include "game/Interfaces/BaseInterfacePopup.h"

namespace Brelto::Tidewake::Interfaces
{

// What one boat element does.
class InformationPopup : public BaseInterfacePopup
{
};

} // namespace Brelto::Tidewake::Interfaces
