/*
 * Builds the cloud cover transition and assigns it to the World canvas type, so that the interface
 * manager can find it by canvas.
 */
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/World/WorldTransition.h"

namespace Brelto::Tidewake::Interfaces
{

void WorldTransition::BuildLayout(LayoutKit& kit)
{
    auto& world = kit.CoverTransition<WorldTransition, Tools::CloudTransitionAnimation>(
        "WorldTransition", Style::SURFACE, Style::COVER_TRANSITION);
    kit.Interfaces().SetTransition(Data::CanvasType::World, &world);
}

} // namespace Brelto::Tidewake::Interfaces
