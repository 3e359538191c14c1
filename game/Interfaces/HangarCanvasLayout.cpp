/*
 * Builds the hangar's node tree once and hands the canvas references to the parts that change
 * later. The name, details and play title are created empty, because the canvas writes them
 * whenever the selected boat changes. The remaining labels carry their localization key from the
 * start, and the section cards carry their target screen. Sizes and offsets are fixed numbers
 * measured from the top or bottom edge of the root.
 */
#include "game/Interfaces/HangarCanvas.h"
#include "game/Interfaces/InternButton.h"
#include "game/Interfaces/LayoutKit.h"
#include "game/Interfaces/ManualButton.h"
#include "game/Interfaces/MissionButton.h"
#include "game/Interfaces/PlayButton.h"
#include "game/Interfaces/ShopButton.h"
#include "game/Interfaces/WorldButton.h"

namespace Brelto::Tidewake::Interfaces
{

void HangarCanvas::BuildLayout(LayoutKit& kit)
{
    using Data::CanvasType;
    using Engine::GameObject;
    auto& hangar = kit.Screen<HangarCanvas>(CanvasType::Hangar, "HangarCanvas");
    GameObject& root = LayoutKit::Root(hangar);
    const float top = Style::STATUS_BAR + Style::HEADER_HEIGHT;
    // Anchored to the top edge, so a negative y goes down: the name sits 80 below the header and
    // the details 168 below it.
    GameObject& name = kit.TextNode(root, "BoatName", "", Style::TITLE_SHADOW, Style::FOAM, {0.5f, 1.0f},
                                    {0.0f, -top - 80.0f}, {960.0f, 120.0f});
    GameObject& details = kit.TextNode(root, "BoatDetails", "", Style::BODY_MEDIUM.Sized(38.0f), Style::FOAM,
                                       {0.5f, 1.0f}, {0.0f, -top - 168.0f}, {960.0f, 64.0f});
    hangar.m_BoatName = LayoutKit::TextOf(name).SelfRef<Engine::UI::Text>();
    // A boat's name may be the player's own text: shown as typed, never read as markup.
    LayoutKit::TextOf(name).m_RichText = false;
    hangar.m_BoatDetails = LayoutKit::TextOf(details).SelfRef<Engine::UI::Text>();
    kit.TextNode(root, "SwipeHint", "Hangar_Swipe", Style::CAPTION, Style::FOAM.WithAlpha(0.85f),
                 {0.5f, 0.0f}, {0.0f, 936.0f}, {900.0f, 48.0f});

    // The four sections as a 2 x 2 grid of cards.
    GameObject& grid = kit.Card(root, "Sections", {0.5f, 0.0f}, {0.0f, 660.0f}, {Style::CARD_WIDTH, 424.0f},
                                Style::SAND.WithAlpha(0.96f));
    struct Section
    {
        const char* m_Key;
        const char* m_Icon;
        CanvasType m_Target;
        glm::vec2 m_Offset;
    };
    // Offsets are from the grid's centre. Cards of 448 x 176 placed 480 apart across and 200 apart
    // down leave gaps of 32 and 24, so a change of card size needs new offsets.
    const Section sections[] = {
        {"Hangar_Maintenance", "mdi-wrench", CanvasType::Maintenance, {-240.0f, 100.0f}},
        {"Hangar_Improvement", "mdi-arrow-up-bold-circle-outline", CanvasType::Improvement, {240.0f, 100.0f}},
        {"Hangar_Customization", "mdi-palette", CanvasType::Customization, {-240.0f, -100.0f}},
        {"Hangar_BoatShop", "mdi-store", CanvasType::BoatShop, {240.0f, -100.0f}},
    };
    for (const Section& section : sections)
    {
        GameObject& node =
            kit.PlacedNode(grid, "SectionCard", {0.5f, 0.5f}, section.m_Offset, {448.0f, 176.0f});
        // The four cards share one button type and differ by the target set on the next line.
        auto& button = kit.Button<InternButton>(node, hangar, Style::FOAM, Style::RADIUS_SMALL, false);
        button.m_TargetCanvasType = section.m_Target;
        kit.Badge(node, section.m_Icon, {0.0f, 0.5f}, {80.0f, 0.0f}, 112.0f, 68.0f);
        kit.TextNode(node, "Label", section.m_Key, Style::BODY_BOLD.Sized(36.0f), Style::DEEP_SEA,
                     {0.0f, 0.5f}, {290.0f, 0.0f}, {280.0f, 120.0f}, Engine::UI::TextAlignment::Left);
    }

    auto& play = kit.PillButton<PlayButton>(root, hangar, "", {0.5f, 0.0f}, {0.0f, 336.0f});
    hangar.m_PlayButton = play.SelfRef<PlayButton>();
    // The title is taken as the last child of the pill button. A child added to the button before
    // this point would be picked up in its place, so keep this right after the button is built.
    hangar.m_PlayTitle =
        LayoutKit::TextOf(play.GetGameObject().GetTransform().GetChildren().back()->GetGameObject())
            .SelfRef<Engine::UI::Text>();

    // The four round buttons share one height and stand 220 apart, evenly around the centre: -330,
    // -110, 110 and 330.
    const float rowY = Style::MARGIN + 72.0f;
    kit.RoundButton<ShopButton>(root, hangar, "mdi-cart-outline", {0.5f, 0.0f}, {-330.0f, rowY});
    kit.RoundButton<MissionButton>(root, hangar, "mdi-flag-checkered", {0.5f, 0.0f}, {-110.0f, rowY});
    kit.RoundButton<WorldButton>(root, hangar, "mdi-earth", {0.5f, 0.0f}, {110.0f, rowY});
    kit.RoundButton<ManualButton>(root, hangar, "mdi-book-open-variant", {0.5f, 0.0f}, {330.0f, rowY});
}

} // namespace Brelto::Tidewake::Interfaces
