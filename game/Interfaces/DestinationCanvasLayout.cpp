/*
 * Asks the kit for a placeholder screen under the Destination canvas type, then adds a back button
 * that leads to the hangar.
 */
#include "game/Interfaces/DestinationCanvas.h"
#include "game/Interfaces/LayoutKit.h"

namespace Brelto::Tidewake::Interfaces
{

void DestinationCanvas::BuildLayout(LayoutKit& kit)
{
    auto& screen = kit.PlaceholderScreen<DestinationCanvas>(Data::CanvasType::Destination, "Destination",
                                                            "mdi-map-marker-radius", true);
    kit.BackButton(screen, Data::CanvasType::Hangar);
}

} // namespace Brelto::Tidewake::Interfaces
