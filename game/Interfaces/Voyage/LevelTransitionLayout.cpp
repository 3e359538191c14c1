/*
 * Has the kit build the water cover transition and registers it by address as the one used for the
 * Level canvas.
 */
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Voyage/LevelTransition.h"

namespace Brelto::Tidewake::Interfaces
{

void LevelTransition::BuildLayout(LayoutKit& kit)
{
    auto& level = kit.CoverTransition<LevelTransition, Tools::WaterTransitionAnimation>(
        "LevelTransition", Style::PRIMARY_ACTION, Style::COVER_TRANSITION);
    kit.Interfaces().SetTransition(Data::CanvasType::Level, &level);
}

} // namespace Brelto::Tidewake::Interfaces
