/*
 * Makes the mission screen from the kit's placeholder, with a title, a flag icon and a back button
 * to the hangar.
 */
#include "game/Interfaces/LayoutKit.h"
#include "game/Interfaces/MissionCanvas.h"

namespace Brelto::Tidewake::Interfaces
{

void MissionCanvas::BuildLayout(LayoutKit& kit)
{
    auto& screen = kit.PlaceholderScreen<MissionCanvas>(Data::CanvasType::Mission, "Mission",
                                                        "mdi-flag-checkered", true);
    kit.BackButton(screen, Data::CanvasType::Hangar);
}

} // namespace Brelto::Tidewake::Interfaces
