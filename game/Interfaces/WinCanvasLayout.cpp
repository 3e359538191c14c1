#include "game/Interfaces/FinishButton.h"
#include "game/Interfaces/LayoutKit.h"
#include "game/Interfaces/WinCanvas.h"

namespace Brelto::Tidewake::Interfaces
{

void WinCanvas::BuildLayout(LayoutKit& kit)
{
    auto& win = kit.PlaceholderScreen<WinCanvas>(Data::CanvasType::Win, "Win", "mdi-trophy-outline", true);
    kit.PillButton<FinishButton>(LayoutKit::Root(win), win, "Condition_Finish", {0.5f, 0.0f}, {0.0f, 200.0f});
}

} // namespace Brelto::Tidewake::Interfaces
