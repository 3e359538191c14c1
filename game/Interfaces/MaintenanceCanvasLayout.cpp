/*
 * Makes the maintenance screen from the kit's placeholder, with a title, a wrench icon and a back
 * button to the hangar.
 */
#include "game/Interfaces/LayoutKit.h"
#include "game/Interfaces/MaintenanceCanvas.h"

namespace Brelto::Tidewake::Interfaces
{

void MaintenanceCanvas::BuildLayout(LayoutKit& kit)
{
    auto& screen = kit.PlaceholderScreen<MaintenanceCanvas>(Data::CanvasType::Maintenance, "Maintenance",
                                                            "mdi-wrench", true);
    kit.BackButton(screen, Data::CanvasType::Hangar);
}

} // namespace Brelto::Tidewake::Interfaces
