/*
 * Builds the hangar screen once as a tree of nodes and hands HangarCanvas the references that it
 * later fills and switches. From the top down come the boat's name, details and place, the arrows
 * and dots of the row, the gauges card, the four section shortcuts, the play button and a row of
 * round buttons. Many texts start empty because Refresh or DetailBoat writes them. The upper parts
 * are anchored to the top edge and the lower ones to the bottom, so the space between them takes
 * up differences in screen height.
 */
#include "engine/Core/Transform.h"
#include "game/Interfaces/Buttons/InternButton.h"
#include "game/Interfaces/Buttons/MissionButton.h"
#include "game/Interfaces/Buttons/ShopButton.h"
#include "game/Interfaces/Buttons/WorldButton.h"
#include "game/Interfaces/Hangar/DetailBoat.h"
#include "game/Interfaces/Hangar/GaugeWear.h"
#include "game/Interfaces/Hangar/GaugeWearController.h"
#include "game/Interfaces/Hangar/HangarCanvas.h"
#include "game/Interfaces/Hangar/HangarWidgets.h"
#include "game/Interfaces/Hangar/PlayButton.h"
#include "game/Interfaces/Improvement/GaugeImprovement.h"
#include "game/Interfaces/Improvement/GaugeImprovementController.h"
#include "game/Interfaces/Kit/DotCoordinator.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Profile/ChangeBoatNameButton.h"
#include "game/Interfaces/Profile/ManualButton.h"

namespace Brelto::Tidewake::Interfaces
{

using W = HangarWidgets;

namespace
{
struct Shortcut
{
    const char* m_Key;
    const char* m_Icon;
    Data::CanvasType m_Target;
    glm::vec2 m_Offset;
};
} // namespace

void HangarCanvas::BuildLayout(LayoutKit& kit)
{
    auto& hangar = kit.Screen<HangarCanvas>(Data::CanvasType::Hangar, "HangarCanvas");
    // Not opaque, so no background is added and the 3D row stays visible behind the screen.
    Engine::GameObject& root = W::ScreenBase(kit, hangar, false);
    auto& detail = root.AddComponent<DetailBoat>();

    // The 760 wide name is centred in a 984 wide band, which leaves 112 on each side. The rename
    // button, 80 wide and centred 40 from the right edge, fits in that space.
    Engine::GameObject& nameRoot = LayoutKit::Place(kit.Node(root, "BoatNameRoot"), {0.5f, 1.0f},
                                                    {0.0f, -W::TOP - 76.0f}, {984.0f, 120.0f});
    auto& name = W::Text(kit, nameRoot, "", Style::TITLE_SHADOW.Sized(80.0f), Style::INK_ON_DARK,
                         {0.5f, 0.5f}, {0.0f, 0.0f}, {760.0f, 120.0f});
    // A long name shrinks from 80 down to 48 on its single line instead of wrapping onto the
    // details below.
    name.m_AutoSize = true;
    name.m_Wrap = false;
    name.m_FontSizeMin = 48.0f;
    name.m_FontSizeMax = 80.0f;
    // A boat's name may be the player's own text: shown as typed, never read as markup.
    name.m_RichText = false;
    auto& rename =
        kit.RoundButton<ChangeBoatNameButton>(nameRoot, hangar, "mdi-pencil", {1.0f, 0.5f}, {-40.0f, 0.0f},
                                              80.0f, Style::INK_ON_DARK.WithAlpha(0.9f), Style::ACCENT);
    kit.TouchArea(rename.GetGameObject());
    detail.m_BoatName = name.SelfRef<Engine::UI::Text>();
    detail.m_BoatNameRoot = nameRoot.SelfRef();
    detail.m_ChangeBoatNameRoot = rename.GetGameObject().SelfRef();
    auto& details = W::Text(kit, root, "", Style::BODY_MEDIUM.Sized(38.0f), Style::INK_ON_DARK, {0.5f, 1.0f},
                            {0.0f, -W::TOP - 160.0f}, {960.0f, 60.0f});
    // The bands at the top are stacked by their middles: the details box is 60 high around 160
    // below W::TOP and ends at 190, and this one is 64 high around 228 and starts at 196. Moving
    // one means moving those under it, the dots at 292 included.
    Engine::GameObject& place = LayoutKit::Place(kit.Node(root, "LocationRoot"), {0.5f, 1.0f},
                                                 {0.0f, -W::TOP - 228.0f}, {960.0f, 64.0f});
    LayoutKit::Panel(place, Style::INK.WithAlpha(0.35f), 32.0f, false, false);
    W::Picture(kit, place, "mdi-map-marker", Style::INK_ON_DARK, {0.0f, 0.5f}, {48.0f, 0.0f}, 40.0f);
    // The horizontal offset is the left edge plus half the width: 76 + 200 for a box 400 wide. The
    // pin, 40 wide around 48, ends at 68, so the text starts just after it and ends at 476.
    auto& location = W::Text(kit, place, "", Style::BODY_BOLD.Sized(32.0f), Style::INK_ON_DARK, {0.0f, 0.5f},
                             {76.0f + 200.0f, 0.0f}, {400.0f, 56.0f}, Engine::UI::TextAlignment::Left);
    location.m_AutoSize = true;
    location.m_Wrap = false;
    location.m_FontSizeMin = 24.0f;
    location.m_FontSizeMax = 32.0f;
    // Placed from the right edge of the 960 wide band: 420 wide around 740, so it starts at 530,
    // clear of the place name that ends at 476.
    Engine::GameObject& miles =
        LayoutKit::Place(kit.Node(place, "DistanceRoot"), {1.0f, 0.5f}, {-220.0f, 0.0f}, {420.0f, 56.0f});
    W::Picture(kit, miles, "mdi-compass", Style::INK_ON_DARK, {0.0f, 0.5f}, {24.0f, 0.0f}, 40.0f);
    auto& distance = W::Text(kit, miles, "", Style::BODY_BOLD.Sized(32.0f), Style::INK_ON_DARK, {0.0f, 0.5f},
                             {56.0f + 176.0f, 0.0f}, {352.0f, 56.0f}, Engine::UI::TextAlignment::Left);
    distance.m_AutoSize = true;
    distance.m_Wrap = false;
    distance.m_FontSizeMin = 22.0f;
    distance.m_FontSizeMax = 32.0f;
    detail.m_Location = location.SelfRef<Engine::UI::Text>();
    detail.m_LocationRoot = place.SelfRef();
    detail.m_Distance = distance.SelfRef<Engine::UI::Text>();
    detail.m_DistanceRoot = miles.SelfRef();
    hangar.m_DetailBoat = detail.SelfRef<DetailBoat>();
    // The same text object that detail holds: DetailBoat writes a boat's name in it and Refresh
    // writes the buy slot's title, so the two must not run in the other order.
    hangar.m_BoatName = name.SelfRef<Engine::UI::Text>();
    hangar.m_BoatDetails = details.SelfRef<Engine::UI::Text>();

    // The row's place: arrows at its sides, the dots between the harbour band and the mast top.
    hangar.m_BoatArrows = BoatRowButton::BuildPair(kit, root, hangar, 1180.0f);
    hangar.m_BoatDots = DotCoordinator::BuildLayout(kit, root, {0.5f, 1.0f}, {0.0f, -W::TOP - 292.0f}, true)
                            .SelfRef<DotCoordinator>();

    // The gauges card, under the boat row.
    Engine::GameObject& card =
        LayoutKit::Place(kit.Node(root, "Gauges"), {0.5f, 0.0f}, {0.0f, 914.0f}, {984.0f, 164.0f});
    LayoutKit::Panel(card, Style::PANEL.WithAlpha(0.96f), Style::RADIUS, true, false);
    struct Row
    {
        const char* m_Key;
        float m_Y;
        Engine::Color m_Color;
    };
    // The order matters: the code after the loop takes bar 0 as the condition, 1 as the
    // performance and 2 as the comfort.
    const Row rows[] = {{"Hangar_Condition", 48.0f, Style::CONDITION},
                        {"Gauge_Performance", 0.0f, Style::PERFORMANCE},
                        {"Gauge_Comfort", -48.0f, Style::COMFORT}};
    std::vector<Engine::GameObject*> bars;
    std::vector<Engine::GameObject*> previews;
    for (const Row& row : rows)
    {
        W::Text(kit, card, row.m_Key, Style::BODY_BOLD.Sized(30.0f), Style::INK, {0.0f, 0.5f},
                {48.0f + 110.0f, row.m_Y}, {220.0f, 48.0f}, Engine::UI::TextAlignment::Left);
        // Starts at 300 and ends at 740 in the card. The label, 220 wide from 48, ends at 268, and
        // the counts on the right start at 772.
        Engine::GameObject& track = LayoutKit::Place(kit.Node(card, "BarTrack"), {0.0f, 0.5f},
                                                     {300.0f + 220.0f, row.m_Y}, {440.0f, 22.0f});
        LayoutKit::Panel(track, Style::INK.WithAlpha(0.12f), 11.0f, false, false);
        Engine::GameObject& preview = LayoutKit::Stretch(kit.Node(track, "UnlockBar"));
        // With the pivot on the left edge, a change of width or scale keeps the left end still and
        // moves the right one, as a gauge needs.
        preview.GetComponent<Engine::UI::RectTransform>()->m_Pivot = {0.0f, 0.5f};
        LayoutKit::Panel(preview, Style::HIGHLIGHT.WithAlpha(0.4f), 11.0f, false, false);
        Engine::GameObject& bar = LayoutKit::Stretch(kit.Node(track, "Bar"));
        bar.GetComponent<Engine::UI::RectTransform>()->m_Pivot = {0.0f, 0.5f};
        LayoutKit::Panel(bar, row.m_Color, 11.0f, false, false);
        // The two lists grow together, so one index gives the bar and the preview of the same row.
        bars.push_back(&bar);
        previews.push_back(&preview);
    }
    // The loop builds a preview for each row, but the condition gauge is given a bar alone, so its
    // preview is switched off.
    previews[0]->SetActive(false);
    auto& wear = card.AddComponent<GaugeWear>();
    wear.m_Bar = bars[0]->SelfRef();
    wear.m_SpeedBarValue = 4.0f;
    // The controller's two count texts stay unset on this card: Refresh writes both counts into
    // the single m_MaintenanceCount text instead. HangarWidgets::WearCard does fill them.
    auto& wearController = card.AddComponent<GaugeWearController>();
    wearController.m_WearGauge = wear.SelfRef<GaugeWear>();
    auto& improvementController = card.AddComponent<GaugeImprovementController>();
    // Starts at 1 because row 0 belongs to the wear gauge; 1 goes to the performance gauge and 2
    // to the comfort gauge.
    for (int i = 1; i <= 2; ++i)
    {
        auto& gauge = bars[static_cast<std::size_t>(i)]->AddComponent<GaugeImprovement>();
        gauge.m_ImprovementBar = bars[static_cast<std::size_t>(i)]->SelfRef();
        gauge.m_UnlockBar = previews[static_cast<std::size_t>(i)]->SelfRef();
        gauge.m_SpeedBarValue = 4.0f;
        (i == 1 ? improvementController.m_PerformanceGauge : improvementController.m_ComfortGauge) =
            gauge.SelfRef<GaugeImprovement>();
    }
    // On the condition row's height, 48 above the middle. The owned count below sits at -26, about
    // halfway between the performance row at 0 and the comfort row at -48.
    auto& counts = W::Text(kit, card, "", Style::NUMBER.Sized(32.0f), Style::INK, {1.0f, 0.5f},
                           {-112.0f, 48.0f}, {200.0f, 48.0f});
    counts.m_Wrap = false;
    auto& owned = W::Text(kit, card, "", Style::NUMBER.Sized(32.0f), Style::ACCENT, {1.0f, 0.5f},
                          {-112.0f, -26.0f}, {200.0f, 48.0f});
    hangar.m_GaugeWearController = wearController.SelfRef<GaugeWearController>();
    hangar.m_GaugeImprovementController = improvementController.SelfRef<GaugeImprovementController>();
    hangar.m_MaintenanceCount = counts.SelfRef<Engine::UI::Text>();
    hangar.m_ImprovementCountReady = owned.SelfRef<Engine::UI::Text>();

    // Centred 632 above the bottom and 360 high, so it reaches 812; the gauges card, 164 high
    // around 914, starts at 832. That leaves a gap of 20, so a taller grid needs the card moved
    // up.
    Engine::GameObject& grid =
        LayoutKit::Place(kit.Node(root, "Sections"), {0.5f, 0.0f}, {0.0f, 632.0f}, {984.0f, 360.0f});
    LayoutKit::Panel(grid, Style::PANEL.WithAlpha(0.96f), Style::RADIUS, true, false);
    // Two columns at 240 on either side of the middle and two rows at 84 above and below it. Cards
    // of 448 by 144 then leave 32 between columns and 24 between rows.
    const Shortcut shortcuts[] = {
        {"Hangar_Maintenance", "mdi-wrench", Data::CanvasType::Maintenance, {-240.0f, 84.0f}},
        {"Hangar_Improvement",
         "mdi-arrow-up-bold-circle-outline",
         Data::CanvasType::Improvement,
         {240.0f, 84.0f}},
        {"Hangar_Customization", "mdi-palette", Data::CanvasType::Customization, {-240.0f, -84.0f}},
        {"Hangar_BoatShop", "mdi-store", Data::CanvasType::BoatShop, {240.0f, -84.0f}},
    };
    for (const Shortcut& shortcut : shortcuts)
    {
        Engine::GameObject& node = LayoutKit::Place(kit.Node(grid, "SectionCard"), {0.5f, 0.5f},
                                                    shortcut.m_Offset, {448.0f, 144.0f});
        // InternButton is the type that Show picks out of m_Buttons, so that Refresh can switch
        // these cards with the state of the boat.
        auto& button = kit.Button<InternButton>(node, hangar, Style::SURFACE, 24.0f, false);
        button.m_TargetCanvasType = shortcut.m_Target;
        // Enabled, the section in colour; disabled (no boat yet, or a boat that has no such section), the
        // same card greyed, so the row never shows blank cards.
        const auto dress = [&](const char* name, bool enabled) -> Engine::GameObject&
        {
            // Both faces stretch over the same node, so they cover each other exactly and only one
            // should be active at a time.
            Engine::GameObject& face = LayoutKit::Stretch(kit.Node(node, name));
            Engine::GameObject& badge =
                LayoutKit::Place(kit.Node(face, "Badge"), {0.0f, 0.5f}, {76.0f, 0.0f}, {104.0f, 104.0f});
            LayoutKit::Panel(badge, enabled ? Style::HIGHLIGHT.WithAlpha(0.25f) : Style::TRACK, 52.0f, false,
                             false);
            W::Picture(kit, badge, shortcut.m_Icon, enabled ? Style::ACCENT : Style::INK_SOFT, {0.5f, 0.5f},
                       {0.0f, 0.0f}, 64.0f);
            auto& label = W::Text(kit, face, shortcut.m_Key, Style::BODY_BOLD.Sized(36.0f),
                                  enabled ? Style::INK : Style::INK_SOFT, {0.0f, 0.5f}, {290.0f, 0.0f},
                                  {290.0f, 120.0f}, Engine::UI::TextAlignment::Left);
            label.m_AutoSize = true;
            label.m_FontSizeMin = 26.0f;
            label.m_FontSizeMax = 36.0f;
            return face;
        };
        Engine::GameObject& face = dress("Enabled", true);
        Engine::GameObject& disabled = dress("Disabled", false);
        // The card starts in colour; Refresh sets the right state through ManageVisual when the
        // hangar is shown.
        disabled.SetActive(false);
        button.m_EnabledObject = face.SelfRef();
        button.m_DisabledObject = disabled.SelfRef();
    }

    auto& play = kit.PillButton<PlayButton>(root, hangar, "", {0.5f, 0.0f}, {0.0f, 336.0f});
    hangar.m_PlayButton = play.SelfRef<PlayButton>();
    // The title is found as the last child of the pill button, so it depends on PillButton adding
    // its label last. A child added to play before this line would be taken for the title.
    hangar.m_PlayTitle =
        LayoutKit::TextOf(play.GetGameObject().GetTransform().GetChildren().back()->GetGameObject())
            .SelfRef<Engine::UI::Text>();

    // The four round buttons share this height and stand 220 apart, two on each side of the
    // middle.
    const float rowY = Style::MARGIN + 72.0f;
    kit.RoundButton<ShopButton>(root, hangar, "mdi-cart-outline", {0.5f, 0.0f}, {-330.0f, rowY});
    kit.RoundButton<MissionButton>(root, hangar, "mdi-flag-checkered", {0.5f, 0.0f}, {-110.0f, rowY});
    kit.RoundButton<WorldButton>(root, hangar, "mdi-earth", {0.5f, 0.0f}, {110.0f, rowY});
    kit.RoundButton<ManualButton>(root, hangar, "mdi-book-open-variant", {0.5f, 0.0f}, {330.0f, rowY});
}

} // namespace Brelto::Tidewake::Interfaces
