#include "game/Interfaces/LayoutKit.h"
#include "game/Interfaces/OverviewCanvas.h"

namespace Brelto::Tidewake::Interfaces
{

void OverviewCanvas::BuildLayout(LayoutKit& kit)
{
    auto& screen = kit.PlaceholderScreen<OverviewCanvas>(Data::CanvasType::Overview, "Overview",
                                                         "mdi-clipboard-check", true);
    kit.BackButton(screen, Data::CanvasType::Destination);
}

} // namespace Brelto::Tidewake::Interfaces
