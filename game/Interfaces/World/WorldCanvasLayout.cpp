/*
 * Builds the globe screen: a back button at the top left and a card at the bottom with the
 * harbour's name, two arrows, the page dots and the notice. The references stored on the canvas
 * here are what its Show() and SelectHarbour() later update.
 */
#include "engine/UI/Text.h"
#include "game/Interfaces/Buttons/HangarButton.h"
#include "game/Interfaces/Kit/ChangeElementsButton.h"
#include "game/Interfaces/Kit/DotCoordinator.h"
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Kit/LocalizedNodes.h"
#include "game/Interfaces/World/WorldCanvas.h"
#include "game/Tools/LocalizationSpecificWord.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
constexpr float BROWSER_WIDTH = 1000.0f;
constexpr float BROWSER_HEIGHT = 210.0f;
// Also reserves room beside the texts: their width is 1000 - 2 * 120 - 80 = 680, which leaves 160
// on each side. An arrow centred 84 from the edge reaches to 144, so 16 stays free.
constexpr float ARROW = 120.0f;
} // namespace

void WorldCanvas::BuildLayout(LayoutKit& kit)
{
    auto& world = kit.Screen<WorldCanvas>(Data::CanvasType::World, "WorldCanvas");
    Engine::GameObject& root = LayoutKit::Root(world);
    kit.RoundButton<HangarButton>(
        root, world, "mdi-arrow-left", {0.0f, 1.0f},
        {Style::MARGIN + 72.0f, -(Style::STATUS_BAR + Style::HEADER_HEIGHT + 88.0f)});

    // Under the globe: the reached harbour in front, the arrows to its neighbours and the page dots.
    Engine::GameObject& browser =
        kit.Card(root, "Harbours", {0.5f, 0.0f}, {0.0f, 120.0f + BROWSER_HEIGHT * 0.5f},
                 {BROWSER_WIDTH, BROWSER_HEIGHT}, Style::INK_ON_DARK.WithAlpha(0.94f));
    kit.Icon(browser, "mdi-map-marker", Style::ACCENT, {0.5f, 1.0f}, {0.0f, -48.0f}, 48.0f);
    world.m_CountryName =
        LocalizedNodes::Word(kit, browser, "Harbour", Style::HEADING.Sized(52.0f), Style::INK, {0.5f, 1.0f},
                             {0.0f, -112.0f}, {BROWSER_WIDTH - 2.0f * ARROW - 80.0f, 72.0f})
            .SelfRef<Tools::LocalizationSpecificWord>();
    auto& left =
        kit.RoundButton<ChangeElementsButton>(browser, world, "mdi-chevron-left", {0.0f, 0.5f},
                                              {ARROW * 0.5f + 24.0f, 0.0f}, ARROW, Style::SURFACE_SOFT);
    // Sent with the click as the direction; true makes the selection go down by one.
    left.m_IsLeft = true;
    auto& right =
        kit.RoundButton<ChangeElementsButton>(browser, world, "mdi-chevron-right", {1.0f, 0.5f},
                                              {-ARROW * 0.5f - 24.0f, 0.0f}, ARROW, Style::SURFACE_SOFT);
    // The whole game objects are kept, because ShowArrows() switches them on and off.
    world.m_LeftButton = left.GetGameObject().SelfRef();
    world.m_RightButton = right.GetGameObject().SelfRef();
    world.m_DotCoordinator = DotCoordinator::BuildLayout(kit, browser, {0.5f, 0.0f}, {0.0f, 40.0f}, false)
                                 .SelfRef<DotCoordinator>();
    // Placed at the same anchor and offset as the dots, which it replaces while shown.
    world.m_Notice =
        LayoutKit::TextOf(kit.TextNode(browser, "Notice", "", Style::CAPTION, Style::WARNING, {0.5f, 0.0f},
                                       {0.0f, 40.0f}, {BROWSER_WIDTH - 2.0f * ARROW - 80.0f, 48.0f}))
            .SelfRef<Engine::UI::Text>();
    // Starts hidden with an empty text; ShowNotice() fills it in when needed.
    world.m_Notice.Get()->GetGameObject().SetActive(false);
}

} // namespace Brelto::Tidewake::Interfaces
