/*
 * Lays out the improvement screen as a titled placeholder with an icon, then hands that screen
 * back to the kit for its button to the hangar.
 */
#include "game/Interfaces/ImprovementCanvas.h"
#include "game/Interfaces/LayoutKit.h"

namespace Brelto::Tidewake::Interfaces
{

void ImprovementCanvas::BuildLayout(LayoutKit& kit)
{
    auto& screen = kit.PlaceholderScreen<ImprovementCanvas>(Data::CanvasType::Improvement, "Improvement",
                                                            "mdi-arrow-up-bold-circle-outline", true);
    kit.BackButton(screen, Data::CanvasType::Hangar);
}

} // namespace Brelto::Tidewake::Interfaces
