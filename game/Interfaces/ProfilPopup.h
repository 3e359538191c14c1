#pragma once

#include "game/Interfaces/BaseInterfacePopup.h"

namespace Brelto::Tidewake::Interfaces
{

// The player's profile, level, rank and settings.
class ProfilPopup : public BaseInterfacePopup
{
};

} // namespace Brelto::Tidewake::Interfaces
