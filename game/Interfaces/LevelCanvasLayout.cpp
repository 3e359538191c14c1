/*
 * Builds the voyage screen on the kit's placeholder screen, lets the scene show through it and
 * adds a finish button above the bottom centre.
 */
#include "game/Interfaces/FinishButton.h"
#include "game/Interfaces/LayoutKit.h"
#include "game/Interfaces/LevelCanvas.h"

namespace Brelto::Tidewake::Interfaces
{

void LevelCanvas::BuildLayout(LayoutKit& kit)
{
    auto& level =
        kit.PlaceholderScreen<LevelCanvas>(Data::CanvasType::Level, "Level", "mdi-compass-outline", false);
    LayoutKit::ShowSceneThrough(level);
    kit.PillButton<FinishButton>(LayoutKit::Root(level), level, "Level_Finish", {0.5f, 0.0f}, {0.0f, 200.0f});
}

} // namespace Brelto::Tidewake::Interfaces
