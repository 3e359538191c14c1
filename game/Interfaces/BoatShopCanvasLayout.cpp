/*
 * Sets up the boat shop as a placeholder screen with a back button that leads to the hangar.
 */
#include "game/Interfaces/BoatShopCanvas.h"
#include "game/Interfaces/LayoutKit.h"

namespace Brelto::Tidewake::Interfaces
{

void BoatShopCanvas::BuildLayout(LayoutKit& kit)
{
    auto& screen =
        kit.PlaceholderScreen<BoatShopCanvas>(Data::CanvasType::BoatShop, "BoatShop", "mdi-store", true);
    kit.BackButton(screen, Data::CanvasType::Hangar);
}

} // namespace Brelto::Tidewake::Interfaces
