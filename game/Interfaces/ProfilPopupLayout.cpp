/*
 * Builds the profile popup from the kit's placeholder and keeps no refs to its nodes.
 */
#include "game/Interfaces/LayoutKit.h"
#include "game/Interfaces/ProfilPopup.h"

namespace Brelto::Tidewake::Interfaces
{

void ProfilPopup::BuildLayout(LayoutKit& kit)
{
    kit.PlaceholderPopup<ProfilPopup>(Data::PopupType::Profil, "Profil");
}

} // namespace Brelto::Tidewake::Interfaces
