/*
 * Asks the kit for a placeholder screen under the Customization canvas type, then adds a back
 * button that leads to the hangar.
 */
#include "game/Interfaces/CustomizationCanvas.h"
#include "game/Interfaces/LayoutKit.h"

namespace Brelto::Tidewake::Interfaces
{

void CustomizationCanvas::BuildLayout(LayoutKit& kit)
{
    auto& screen = kit.PlaceholderScreen<CustomizationCanvas>(Data::CanvasType::Customization,
                                                              "Customization", "mdi-palette", true);
    kit.BackButton(screen, Data::CanvasType::Hangar);
}

} // namespace Brelto::Tidewake::Interfaces
