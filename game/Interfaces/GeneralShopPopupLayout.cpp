/*
 * Builds the general shop's popup entirely from the kit's placeholder and files it under
 * PopupType::GeneralShop.
 */
#include "game/Interfaces/GeneralShopPopup.h"
#include "game/Interfaces/LayoutKit.h"

namespace Brelto::Tidewake::Interfaces
{

void GeneralShopPopup::BuildLayout(LayoutKit& kit)
{
    kit.PlaceholderPopup<GeneralShopPopup>(Data::PopupType::GeneralShop, "GeneralShopPopup");
}

} // namespace Brelto::Tidewake::Interfaces
