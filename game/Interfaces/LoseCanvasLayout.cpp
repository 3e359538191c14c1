#include "game/Interfaces/FinishButton.h"
#include "game/Interfaces/LayoutKit.h"
#include "game/Interfaces/LoseCanvas.h"

namespace Brelto::Tidewake::Interfaces
{

void LoseCanvas::BuildLayout(LayoutKit& kit)
{
    auto& lose =
        kit.PlaceholderScreen<LoseCanvas>(Data::CanvasType::Lose, "Lose", "mdi-weather-lightning", true);
    kit.PillButton<FinishButton>(LayoutKit::Root(lose), lose, "Condition_Finish", {0.5f, 0.0f},
                                 {0.0f, 200.0f}, Style::PILL_BUTTON, Style::CORAL);
}

} // namespace Brelto::Tidewake::Interfaces
