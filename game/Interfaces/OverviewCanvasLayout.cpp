/*
 * Builds the overview screen on the kit's placeholder, with a back button set to the destination
 * screen and a start button 200 units above the middle of the bottom edge.
 */
#include "game/Interfaces/LayoutKit.h"
#include "game/Interfaces/OverviewCanvas.h"
#include "game/Interfaces/StartButton.h"

namespace Brelto::Tidewake::Interfaces
{

void OverviewCanvas::BuildLayout(LayoutKit& kit)
{
    auto& screen = kit.PlaceholderScreen<OverviewCanvas>(Data::CanvasType::Overview, "Overview",
                                                         "mdi-clipboard-check", true);
    kit.BackButton(screen, Data::CanvasType::Destination);
    kit.PillButton<StartButton>(LayoutKit::Root(screen), screen, "Overview_Start", {0.5f, 0.0f},
                                {0.0f, 200.0f});
}

} // namespace Brelto::Tidewake::Interfaces
