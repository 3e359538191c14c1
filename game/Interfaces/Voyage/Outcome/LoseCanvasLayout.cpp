/*
 * Creates the Lose screen, adds the Lose component to its root and hands both to the shared card
 * layout with the rescue variant switched on.
 */
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Voyage/Outcome/ConditionLayout.h"
#include "game/Interfaces/Voyage/Outcome/Lose.h"
#include "game/Interfaces/Voyage/Outcome/LoseCanvas.h"

namespace Brelto::Tidewake::Interfaces
{

void LoseCanvas::BuildLayout(LayoutKit& kit)
{
    auto& lose = kit.Screen<LoseCanvas>(Data::CanvasType::Lose, "LoseCanvas");
    auto& result = LayoutKit::Root(lose).AddComponent<Lose>();
    ConditionLayout::Build(kit, lose, result, true);
}

} // namespace Brelto::Tidewake::Interfaces
