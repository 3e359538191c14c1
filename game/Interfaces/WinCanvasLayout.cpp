/*
 * Builds the Win screen by putting a Win result on the canvas root and handing both to
 * ConditionLayout, which fills the screen.
 */
#include "game/Interfaces/ConditionLayout.h"
#include "game/Interfaces/LayoutKit.h"
#include "game/Interfaces/Win.h"
#include "game/Interfaces/WinCanvas.h"

namespace Brelto::Tidewake::Interfaces
{

void WinCanvas::BuildLayout(LayoutKit& kit)
{
    auto& win = kit.Screen<WinCanvas>(Data::CanvasType::Win, "WinCanvas");
    auto& result = LayoutKit::Root(win).AddComponent<Win>();
    ConditionLayout::Build(kit, win, result, false);
}

} // namespace Brelto::Tidewake::Interfaces
