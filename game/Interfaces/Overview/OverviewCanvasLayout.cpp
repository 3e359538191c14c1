/*
 * Builds the node tree of the departure screen and keeps references to the parts that change
 * later. BuildLayout makes the title, route line, start button and one block per section, and
 * calls OverviewElement::Create for each slot of a block. Cards and the start button get their
 * alternative faces built together in the same space, to be switched by activating nodes instead
 * of rebuilding. The order of creation matters: the position of a card in its block is the slot
 * index that OverviewElements later hands to it.
 */
#include "engine/Core/Transform.h"
#include "game/Data/EnumerationNames.h"
#include "game/Interfaces/Buttons/CloseButton.h"
#include "game/Interfaces/Hangar/HangarWidgets.h"
#include "game/Interfaces/Kit/Gauge.h"
#include "game/Interfaces/Overview/InfoElementOverviewButton.h"
#include "game/Interfaces/Overview/OverviewCanvas.h"
#include "game/Interfaces/Overview/OverviewElement.h"
#include "game/Interfaces/Overview/OverviewElementButton.h"
#include "game/Interfaces/Overview/OverviewElements.h"
#include "game/Interfaces/Overview/OverviewMaintenanceButton.h"
#include "game/Interfaces/Overview/StartButton.h"

namespace Brelto::Tidewake::Interfaces
{

using W = HangarWidgets;

// Builds all the faces of a card under one node: "Active", "NoActive" and "Lock". Their visibility
// is not settled here, so a card needs Initialization before it shows a single face. Widths derive
// from size.x: at 296 the title gets 272 and the condition bar 240.
OverviewElement& OverviewElement::Create(LayoutKit& kit, Engine::GameObject& parent, glm::vec2 offset,
                                         glm::vec2 size)
{
    Engine::GameObject& node = kit.PlacedNode(parent, "OverviewElement", {0.5f, 1.0f}, offset, size);
    // The button sits on the card's root node, outside the faces, so it stays in place whichever
    // face is shown.
    auto& button = W::RowButton<OverviewElementButton>(node, Style::SURFACE, Style::RADIUS_SMALL, true);
    auto& card = node.AddComponent<OverviewElement>();
    card.m_OverviewElementButton = button.SelfRef<OverviewElementButton>();

    Engine::GameObject& active = LayoutKit::Stretch(kit.Node(node, "Active"));
    Engine::GameObject& badge = kit.Badge(active, "", {0.5f, 1.0f}, {0.0f, -70.0f}, 104.0f, 64.0f);
    // The badge is made with an empty icon name, and its last child is taken as the picture that
    // Initialization fills with the element's sprite. This must run before the rank chip is added,
    // since the chip is also a child of the badge and would then be the last one.
    card.m_Image = badge.GetTransform()
                       .GetChildren()
                       .back()
                       ->GetGameObject()
                       .GetComponent<Engine::UI::Image>()
                       ->SelfRef<Engine::UI::Image>();
    Engine::GameObject& rank = kit.PlacedNode(badge, "RankChip", {0.5f, 0.0f}, {0.0f, 2.0f}, {60.0f, 34.0f});
    LayoutKit::Panel(rank, Style::INK, 17.0f, false, false);
    card.m_Rank = W::Text(kit, rank, "", Style::NUMBER.Sized(22.0f), Style::INK_ON_DARK, {0.5f, 0.5f},
                          {0.0f, 0.0f}, {56.0f, 30.0f})
                      .SelfRef<Engine::UI::Text>();
    card.m_Title = W::Fit(W::Text(kit, active, "", Style::BODY_BOLD.Sized(30.0f), Style::INK, {0.5f, 0.0f},
                                  {0.0f, 82.0f}, {size.x - 24.0f, 72.0f}),
                          22.0f, true)
                       .SelfRef<Engine::UI::Text>();
    Engine::GameObject& bar = W::Bar(kit, active, {0.5f, 0.0f}, {0.0f, 30.0f}, {size.x - 56.0f, 18.0f},
                                     Style::INK.WithAlpha(0.12f), Style::CONDITION);
    // The broken label has the same anchor, offset and width as the condition bar, so the two are
    // alternatives for one place on the card.
    Engine::GameObject& broken =
        kit.PlacedNode(active, "Destroyed", {0.5f, 0.0f}, {0.0f, 30.0f}, {size.x - 56.0f, 34.0f});
    LayoutKit::Panel(broken, Style::WARNING, 17.0f, false, false);
    W::Text(kit, broken, "Maintenance_Destroyed", Style::BODY_BOLD.Sized(22.0f), Style::INK_ON_DARK,
            {0.5f, 0.5f}, {0.0f, 0.0f}, {size.x - 64.0f, 30.0f});
    // The gauge component is given both visuals, so the card only has to pass it the maintenance
    // value.
    auto& gauge = node.AddComponent<Gauge>();
    gauge.m_Bar = bar.SelfRef();
    gauge.m_DestroyVisual = broken.SelfRef();
    card.m_GaugeWear = gauge.SelfRef<Gauge>();
    card.m_ElementActive = active.SelfRef();
    card.m_InfoElementOverviewButton =
        W::InfoButton<InfoElementOverviewButton>(kit, active, {0.0f, 1.0f}, {48.0f, -92.0f}, 60.0f)
            .SelfRef<InfoElementOverviewButton>();

    // The empty and locked faces are inset by 12 on each side, which leaves a rim of the card's
    // own surface visible around them.
    Engine::GameObject& empty =
        LayoutKit::Stretch(kit.Node(node, "NoActive"), {12.0f, 12.0f}, {12.0f, 12.0f});
    LayoutKit::Panel(empty, Style::INK.WithAlpha(0.05f), Style::RADIUS_SMALL, false, false);
    kit.Icon(empty, "mdi-plus", Style::INK_SOFT, {0.5f, 0.5f}, {0.0f, 24.0f}, 72.0f);
    W::Fit(W::Text(kit, empty, "Overview_EmptySlot", Style::BODY_MEDIUM.Sized(28.0f), Style::INK_SOFT,
                   {0.5f, 0.0f}, {0.0f, 48.0f}, {size.x - 40.0f, 56.0f}),
           20.0f, true);
    card.m_ElementNoActive = empty.SelfRef();

    Engine::GameObject& locked = LayoutKit::Stretch(kit.Node(node, "Lock"), {12.0f, 12.0f}, {12.0f, 12.0f});
    LayoutKit::Panel(locked, Style::TRACK, Style::RADIUS_SMALL, false, false);
    kit.Icon(locked, "mdi-lock", Style::INK_SOFT, {0.5f, 0.5f}, {0.0f, 24.0f}, 64.0f);
    W::Fit(W::Text(kit, locked, "Overview_NeedsFurler", Style::BODY_MEDIUM.Sized(28.0f), Style::INK_SOFT,
                   {0.5f, 0.0f}, {0.0f, 48.0f}, {size.x - 40.0f, 64.0f}),
           20.0f, true);
    card.m_ElementLock = locked.SelfRef();

    // The new mark and the change badge hang on the card's root instead of "Active". They can
    // therefore be switched apart from the faces, and an empty sail slot can still show its change
    // badge.
    Engine::GameObject& isNew = kit.PlacedNode(node, "New", {0.0f, 1.0f}, {56.0f, -28.0f}, {92.0f, 40.0f});
    LayoutKit::Panel(isNew, Style::WARNING, 20.0f, false, false);
    W::Fit(W::Text(kit, isNew, "Overview_New", Style::BODY_BOLD.Sized(24.0f), Style::INK_ON_DARK,
                   {0.5f, 0.5f}, {0.0f, 0.0f}, {84.0f, 36.0f}),
           16.0f);
    card.m_ElementNewIcon = isNew.SelfRef();
    card.m_ElementChangeIcon = kit.Badge(node, "mdi-swap-horizontal", {1.0f, 1.0f}, {-34.0f, -34.0f}, 52.0f,
                                         34.0f, Style::ACCENT, Style::INK_ON_DARK)
                                   .SelfRef();
    return card;
}

void OverviewCanvas::BuildLayout(LayoutKit& kit)
{
    auto& screen = kit.Screen<OverviewCanvas>(Data::CanvasType::Overview, "OverviewCanvas");
    Engine::GameObject& root = W::ScreenBase(kit, screen, true);
    W::Text(kit, root, "Overview_Title", Style::TITLE, Style::INK, {0.5f, 1.0f}, {0.0f, -W::TOP - 80.0f},
            {720.0f, 104.0f});
    // The voyage the boat is made ready for: from its harbour to the destination chosen.
    auto& route =
        LayoutKit::TextOf(kit.TextNode(root, "Route", "", Style::BODY_MEDIUM.Sized(32.0f), Style::INK_SOFT,
                                       {0.5f, 1.0f}, {0.0f, -W::TOP - 156.0f}, {760.0f, 44.0f}));
    // The route stays on one line and shrinks from 32 to no less than 24 when the names are long;
    // wrapping would need more than the 44 of height given here.
    route.m_Wrap = false;
    route.m_AutoSize = true;
    route.m_FontSizeMin = 24.0f;
    route.m_FontSizeMax = 32.0f;
    screen.m_Route = route.SelfRef<Engine::UI::Text>();
    kit.BackButton(screen, Data::CanvasType::Destination);
    Engine::GameObject& content = W::ScrollList(kit, root, W::TOP + 184.0f, 272.0f);
    screen.m_ElementContent = content.SelfRef();

    struct Block
    {
        Data::SectionType m_Type;
        int m_Slots;
    };
    // Outside the sails, each type yields at most one fitted element, so one card per type is
    // enough. Sails are limited by slots instead. Too few cards would leave fitted elements
    // undisplayed, because ShowCards only walks the cards that exist.
    const Block blocks[] = {
        {Data::SectionType::Structure, Data::EnumerationNames::Count<Data::StructureType>()},
        {Data::SectionType::Acastillage, OverviewElements::SAIL_SLOTS},
        {Data::SectionType::Engine, Data::EnumerationNames::Count<Data::EngineType>()},
        {Data::SectionType::Accessory, Data::EnumerationNames::Count<Data::AccessoryType>()},
    };
    for (const Block& entry : blocks)
    {
        Engine::GameObject& node = kit.Node(content, "OverviewElements");
        auto& rect = LayoutKit::Rect(node);
        // The block is stretched across the content's width and hangs from its top edge, so a
        // width delta of 0 means full width and only the height of 400 is a real size.
        rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect.m_Pivot = {0.5f, 1.0f};
        rect.m_SizeDelta = {0.0f, 400.0f};
        LayoutKit::Panel(node, Style::PANEL_LOW.WithAlpha(0.6f), Style::RADIUS, false, false);
        auto& block = node.AddComponent<OverviewElements>();
        // The section type must be set before the block's Initialization, which uses it to choose
        // the saved record and the element manager.
        block.m_SectionType = entry.m_Type;
        // The text key is put together from the enumeration name, so a renamed section needs a
        // matching key. The x offset is the middle of the 440 wide box: 32 + 220 makes the
        // left-aligned text start 32 from the edge.
        W::Text(kit, node, "Section_" + Data::EnumerationNames::Name(entry.m_Type),
                Style::HEADING.Sized(44.0f), Style::INK, {0.0f, 1.0f}, {32.0f + 220.0f, -64.0f},
                {440.0f, 72.0f}, Engine::UI::TextAlignment::Left);
        Engine::GameObject& repair =
            kit.PlacedNode(node, "Repair", {1.0f, 1.0f}, {-160.0f, -64.0f}, {280.0f, 80.0f});
        auto& shortcut = kit.Button<OverviewMaintenanceButton>(repair, screen, Style::WARNING, 40.0f, false);
        // The shortcut carries its own copy of the section type, which has to agree with the
        // block's.
        shortcut.m_SectionType = entry.m_Type;
        kit.Icon(repair, "mdi-wrench", Style::INK_ON_DARK, {0.0f, 0.5f}, {44.0f, 0.0f}, 40.0f);
        W::Fit(W::Text(kit, repair, "Overview_Repair", Style::BODY_BOLD.Sized(30.0f), Style::INK_ON_DARK,
                       {0.5f, 0.5f}, {24.0f, 0.0f}, {190.0f, 64.0f}),
               20.0f);
        kit.TouchArea(repair, {280.0f, Style::TOUCH_TARGET});
        block.m_OverviewMaintenanceButtonVisual = repair.SelfRef();
        // All cards are created at the same zero offset, so this loop fixes their order but not
        // their places.
        for (int i = 0; i < entry.m_Slots; ++i)
        {
            block.m_OverviewElements.push_back(
                OverviewElement::Create(kit, node, {0.0f, 0.0f}, {296.0f, 248.0f})
                    .SelfRef<OverviewElement>());
        }
        screen.m_Blocks.push_back(block.SelfRef<OverviewElements>());
    }

    Engine::GameObject& start =
        kit.PlacedNode(root, "Start", {0.5f, 0.0f}, {0.0f, 144.0f}, Style::PILL_BUTTON);
    kit.Button<StartButton>(start, screen, Style::PRIMARY_ACTION, Style::PILL_BUTTON.y * 0.5f);
    Engine::GameObject& on = LayoutKit::Stretch(kit.Node(start, "On"));
    W::Fit(W::Text(kit, on, "Overview_Start", Style::BUTTON, Style::INK_ON_DARK, {0.5f, 0.5f}, {0.0f, 0.0f},
                   Style::PILL_BUTTON - glm::vec2(64.0f, 8.0f)),
           30.0f);
    // The warning face brings its own panel to cover the button's normal colour, while "On" is
    // only text over it. Its text is narrower and moved 40 to the right to make room for the alert
    // icon.
    Engine::GameObject& off = LayoutKit::Stretch(kit.Node(start, "Off"));
    LayoutKit::Panel(off, Style::WARNING, Style::PILL_BUTTON.y * 0.5f, false, false);
    kit.Icon(off, "mdi-alert", Style::INK_ON_DARK, {0.0f, 0.5f}, {88.0f, 0.0f}, 64.0f);
    W::Fit(W::Text(kit, off, "Overview_StartBroken", Style::BUTTON.Sized(44.0f), Style::INK_ON_DARK,
                   {0.5f, 0.5f}, {40.0f, 0.0f}, Style::PILL_BUTTON - glm::vec2(200.0f, 8.0f)),
           26.0f, true);
    screen.m_StartOn = on.SelfRef();
    screen.m_StartOff = off.SelfRef();
}

} // namespace Brelto::Tidewake::Interfaces
