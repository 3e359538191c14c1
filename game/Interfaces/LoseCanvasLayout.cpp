/*
 * Creates the Lose screen, adds the Lose result component to its root and hands both to the layout
 * shared by the voyage outcome screens.
 */
#include "game/Interfaces/ConditionLayout.h"
#include "game/Interfaces/LayoutKit.h"
#include "game/Interfaces/Lose.h"
#include "game/Interfaces/LoseCanvas.h"

namespace Brelto::Tidewake::Interfaces
{

void LoseCanvas::BuildLayout(LayoutKit& kit)
{
    auto& lose = kit.Screen<LoseCanvas>(Data::CanvasType::Lose, "LoseCanvas");
    auto& result = LayoutKit::Root(lose).AddComponent<Lose>();
    ConditionLayout::Build(kit, lose, result, true);
}

} // namespace Brelto::Tidewake::Interfaces
