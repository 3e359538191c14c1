/*
 * Lays out the World screen as a placeholder with an earth icon, lets the scene show through it
 * and adds a hangar button at the top left.
 */
#include "game/Interfaces/HangarButton.h"
#include "game/Interfaces/LayoutKit.h"
#include "game/Interfaces/WorldCanvas.h"

namespace Brelto::Tidewake::Interfaces
{

void WorldCanvas::BuildLayout(LayoutKit& kit)
{
    auto& world = kit.PlaceholderScreen<WorldCanvas>(Data::CanvasType::World, "World", "mdi-earth", true);
    LayoutKit::ShowSceneThrough(world);
    kit.RoundButton<HangarButton>(
        LayoutKit::Root(world), world, "mdi-arrow-left", {0.0f, 1.0f},
        {Style::MARGIN + 72.0f, -(Style::STATUS_BAR + Style::HEADER_HEIGHT + 88.0f)});
}

} // namespace Brelto::Tidewake::Interfaces
