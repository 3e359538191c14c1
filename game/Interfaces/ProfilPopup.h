#pragma once

#include "game/Interfaces/BaseInterfacePopup.h"

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;

// The player's profile, level, rank and settings.
class ProfilPopup : public BaseInterfacePopup
{
public:
    // Lays the screen out with the kit (in ProfilPopupLayout.cpp) and registers it.
    static void BuildLayout(LayoutKit& kit);
};

} // namespace Brelto::Tidewake::Interfaces
