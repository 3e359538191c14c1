/*
 * Builds the general shop screen from the kit's placeholder with a cart icon, then adds a back
 * button that targets CanvasType::Null.
 */
#include "game/Interfaces/GeneralShopCanvas.h"
#include "game/Interfaces/LayoutKit.h"

namespace Brelto::Tidewake::Interfaces
{

void GeneralShopCanvas::BuildLayout(LayoutKit& kit)
{
    auto& screen = kit.PlaceholderScreen<GeneralShopCanvas>(Data::CanvasType::GeneralShop, "GeneralShop",
                                                            "mdi-cart-outline", true);
    kit.BackButton(screen, Data::CanvasType::Null);
}

} // namespace Brelto::Tidewake::Interfaces
