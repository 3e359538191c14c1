/*
 * Builds the widget trees of the repair screen and hands their references to the components that
 * drive them. BuildLayout lays out the screen once, with two parts that fill the same area: the
 * choice of sections and the open section. The list rows are made later, one per element, by
 * MaintenanceElement::Create when a section is opened. Labels that depend on the element, its
 * condition or its price start empty here and are filled when the section and its rows are
 * initialised.
 */
#include "engine/Core/Transform.h"
#include "game/Interfaces/Buttons/CloseButton.h"
#include "game/Interfaces/Buttons/HardBuyButton.h"
#include "game/Interfaces/Buttons/InfoElementButton.h"
#include "game/Interfaces/Buttons/SoftBuyButton.h"
#include "game/Interfaces/Hangar/GaugeWearController.h"
#include "game/Interfaces/Hangar/HangarWidgets.h"
#include "game/Interfaces/Kit/Gauge.h"
#include "game/Interfaces/Kit/PurchaseNotice.h"
#include "game/Interfaces/Kit/SectionButton.h"
#include "game/Interfaces/Maintenance/CloseMaintenanceButton.h"
#include "game/Interfaces/Maintenance/MaintenanceCanvas.h"
#include "game/Interfaces/Maintenance/MaintenanceCategory.h"
#include "game/Interfaces/Maintenance/MaintenanceElement.h"
#include "game/Interfaces/Maintenance/MaintenanceHardBuyButton.h"
#include "game/Interfaces/Maintenance/MaintenanceSoftBuyButton.h"

namespace Brelto::Tidewake::Interfaces
{

using W = HangarWidgets;

// The row is as wide as the content and hangs from its top edge, so its y position is minus the
// place times the row height. Initialization has to follow before the row can be used: it sets the
// button IDs and lifts the animation lock, which starts on.
MaintenanceElement& MaintenanceElement::Create(Engine::GameObject& content, float rowHeight)
{
    LayoutKit kit = W::RuntimeKit(content.GetScene());
    Engine::GameObject& row = kit.Node(content, "MaintenanceElement");
    auto& rect = LayoutKit::Rect(row);
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.m_Pivot = {0.5f, 1.0f};
    // The gap between rows is cut out of the panel, so rows can be placed at a plain multiple of
    // rowHeight. With a step of 224 the panel is 224 minus LIST_GAP high.
    rect.m_SizeDelta = {0.0f, rowHeight - Style::LIST_GAP};
    LayoutKit::Panel(row, Style::SURFACE, Style::RADIUS, true, false);
    auto& element = row.AddComponent<MaintenanceElement>();
    // Update slides the row by this step, so it must equal the step BuildRows uses to place the
    // rows.
    element.m_PositionYOffset = rowHeight;
    Engine::GameObject& badge = kit.Badge(row, "", {0.0f, 0.5f}, {88.0f, 0.0f}, 120.0f, 72.0f);
    // The picture is the badge's last child at this moment. The rank chip must be added after this
    // line, or m_Image would point at the chip.
    element.m_Image = badge.GetTransform().GetChildren().back()->GetGameObject().SelfRef();
    Engine::GameObject& rank = kit.PlacedNode(badge, "RankChip", {0.5f, 0.0f}, {0.0f, 4.0f}, {64.0f, 36.0f});
    LayoutKit::Panel(rank, Style::INK, 18.0f, false, false);
    element.m_Rank = W::Text(kit, rank, "", Style::NUMBER.Sized(24.0f), Style::INK_ON_DARK, {0.5f, 0.5f},
                             {0.0f, 0.0f}, {60.0f, 32.0f})
                         .SelfRef<Engine::UI::Text>();
    // The x offset is the left edge plus half the width: 176 + 150 for this text, 300 wide, and
    // 176 + 170 for the bar below, 340 wide. Both therefore start at 176; a change of width needs
    // a change of offset too.
    element.m_Title =
        W::Fit(W::Text(kit, row, "", Style::BODY_BOLD.Sized(34.0f), Style::INK, {0.0f, 1.0f},
                       {176.0f + 150.0f, -52.0f}, {300.0f, 56.0f}, Engine::UI::TextAlignment::Left),
               24.0f)
            .SelfRef<Engine::UI::Text>();
    element.m_InfoElementButton =
        W::InfoButton<InfoElementButton>(kit, row, {0.0f, 1.0f}, {504.0f, -60.0f}, 64.0f)
            .SelfRef<InfoElementButton>();
    Engine::GameObject& bar = W::Bar(kit, row, {0.0f, 0.0f}, {176.0f + 170.0f, 56.0f}, {340.0f, 24.0f},
                                     Style::INK.WithAlpha(0.12f), Style::CONDITION);
    // The plate shares the bar's centre and width but is 40 high against 24, so it covers the bar
    // when shown.
    Engine::GameObject& broken =
        kit.PlacedNode(row, "Destroyed", {0.0f, 0.0f}, {176.0f + 170.0f, 56.0f}, {340.0f, 40.0f});
    LayoutKit::Panel(broken, Style::WARNING, 20.0f, false, false);
    W::Text(kit, broken, "Maintenance_Destroyed", Style::BODY_BOLD.Sized(26.0f), Style::INK_ON_DARK,
            {0.5f, 0.5f}, {0.0f, 0.0f}, {320.0f, 36.0f});
    auto& gauge = row.AddComponent<Gauge>();
    gauge.m_Bar = bar.SelfRef();
    gauge.m_DestroyVisual = broken.SelfRef();
    gauge.m_SpeedBarValue = 4.0f;
    element.m_Gauge = gauge.SelfRef<Gauge>();

    // Inside the width of 420 the coin button spans 16 to 216 and the diamond button 232 to 416,
    // which leaves 16 between them.
    Engine::GameObject& buy = kit.PlacedNode(row, "BuyPart", {1.0f, 0.5f}, {-220.0f, 0.0f}, {420.0f, 120.0f});
    Engine::UI::Text* softText = nullptr;
    Engine::UI::Text* hardText = nullptr;
    // The row has button types of its own, whose press carries an ID that the row compares with
    // its own. The repair-all block uses SoftBuyButton and HardBuyButton instead, so the two kinds
    // of purchase stay apart.
    auto& soft = W::PriceButton<MaintenanceSoftBuyButton>(kit, buy, nullptr, {0.0f, 0.5f}, {116.0f, 0.0f},
                                                          {200.0f, 104.0f}, false, softText);
    auto& hard = W::PriceButton<MaintenanceHardBuyButton>(kit, buy, nullptr, {1.0f, 0.5f}, {-96.0f, 0.0f},
                                                          {184.0f, 104.0f}, true, hardText);
    element.m_SoftBuyButton = soft.SelfRef<MaintenanceSoftBuyButton>();
    element.m_HardBuyButton = hard.SelfRef<MaintenanceHardBuyButton>();
    element.m_SoftText = softText->SelfRef<Engine::UI::Text>();
    element.m_HardText = hardText->SelfRef<Engine::UI::Text>();
    element.m_BuyPart = buy.SelfRef();
    // The done mark takes the same place as the prices; ChangeBuyButtonValue shows one of the two
    // at a time.
    element.m_DonePart =
        W::DoneMark(kit, row, "Maintenance_Done", {1.0f, 0.5f}, {-220.0f, 0.0f}, {400.0f, 96.0f}).SelfRef();
    return element;
}

void MaintenanceCanvas::BuildLayout(LayoutKit& kit)
{
    auto& screen = kit.Screen<MaintenanceCanvas>(Data::CanvasType::Maintenance, "MaintenanceCanvas");
    Engine::GameObject& root = W::ScreenBase(kit, screen, true);
    // Both parts put their back arrow here, so it does not jump when one part replaces the other.
    const glm::vec2 backAt{Style::MARGIN + 72.0f, -(W::TOP + 88.0f)};

    Engine::GameObject& selection = LayoutKit::Stretch(kit.Node(root, "SelectionPart"));
    W::Text(kit, selection, "Maintenance_Title", Style::TITLE, Style::INK, {0.5f, 1.0f},
            {0.0f, -W::TOP - 88.0f}, {720.0f, 120.0f});
    auto& back = kit.RoundButton<CloseButton>(selection, screen, "mdi-arrow-left", {0.0f, 1.0f}, backAt);
    back.m_BackToCanvasType = Data::CanvasType::Hangar;
    screen.m_GaugeWearController =
        W::WearCard(kit, selection, "Maintenance_BoatCondition", W::TOP + 200.0f, 176.0f)
            .SelfRef<GaugeWearController>();
    for (SectionButton* button : W::SectionGrid(kit, selection, screen, W::TOP + 420.0f))
    {
        screen.m_SectionButtons.push_back(button->SelfRef<SectionButton>());
    }
    W::Text(kit, selection, "Maintenance_Hint", Style::BODY.Sized(36.0f), Style::INK_SOFT, {0.5f, 0.0f},
            {0.0f, 200.0f}, {900.0f, 120.0f});

    Engine::GameObject& part = LayoutKit::Stretch(kit.Node(root, "CategoryPart"));
    auto& category = part.AddComponent<MaintenanceCategory>();
    category.m_SubTitle = W::Fit(W::Text(kit, part, "", Style::TITLE.Sized(64.0f), Style::INK, {0.5f, 1.0f},
                                         {0.0f, -W::TOP - 88.0f}, {700.0f, 120.0f}),
                                 40.0f)
                              .SelfRef<Engine::UI::Text>();
    // This arrow has its own button type and no target canvas, unlike the CloseButton of the
    // selection part, which is told to go back to the hangar.
    kit.RoundButton<CloseMaintenanceButton>(part, screen, "mdi-arrow-left", {0.0f, 1.0f}, backAt);
    category.m_GaugeWearController =
        W::WearCard(kit, part, "Maintenance_SectionCondition", W::TOP + 200.0f, 160.0f)
            .SelfRef<GaugeWearController>();

    // The card is placed by its centre, 88 below blockTop, which is half its height of 176. The
    // list starts 208 below blockTop, so 32 stay free between them; moving blockTop moves both.
    const float blockTop = W::TOP + 384.0f;
    Engine::GameObject& block = kit.Card(part, "RepairAll", {0.5f, 1.0f}, {0.0f, -blockTop - 88.0f},
                                         {Style::CARD_WIDTH, 176.0f}, Style::INK);
    kit.Icon(block, "mdi-wrench", Style::HIGHLIGHT, {0.0f, 0.5f}, {80.0f, 0.0f}, 64.0f);
    W::Fit(W::Text(kit, block, "Maintenance_RepairAll", Style::BODY_BOLD.Sized(36.0f), Style::INK_ON_DARK,
                   {0.0f, 0.5f}, {136.0f + 150.0f, 0.0f}, {300.0f, 150.0f}, Engine::UI::TextAlignment::Left),
           26.0f, true);
    Engine::GameObject& prices =
        kit.PlacedNode(block, "BuyPart", {1.0f, 0.5f}, {-260.0f, 0.0f}, {480.0f, 120.0f});
    // PriceButton hands the price label back through its last argument, so both calls must come
    // before the pointers are read for the category's references.
    Engine::UI::Text* softText = nullptr;
    Engine::UI::Text* hardText = nullptr;
    W::PriceButton<SoftBuyButton>(kit, prices, &screen, {0.0f, 0.5f}, {124.0f, 0.0f}, {240.0f, 112.0f}, false,
                                  softText);
    W::PriceButton<HardBuyButton>(kit, prices, &screen, {1.0f, 0.5f}, {-108.0f, 0.0f}, {208.0f, 112.0f}, true,
                                  hardText);
    category.m_BuyPart = prices.SelfRef();
    category.m_SoftText = softText->SelfRef<Engine::UI::Text>();
    category.m_HardText = hardText->SelfRef<Engine::UI::Text>();
    category.m_DonePart =
        W::DoneMark(kit, block, "Maintenance_AllDone", {1.0f, 0.5f}, {-260.0f, 0.0f}, {460.0f, 104.0f})
            .SelfRef();
    category.m_ElementContent = W::ScrollList(kit, part, blockTop + 208.0f, Style::MARGIN).SelfRef();
    // The section part starts hidden, which leaves the choice of sections as the first thing on
    // the screen.
    part.SetActive(false);

    // One notice serves the canvas and the category, and BuildRows passes it on to each row, so
    // refusals from a row and from the repair-all block appear in the same place.
    auto& notice = W::Notice(kit, screen);
    category.m_Notice = notice.SelfRef<PurchaseNotice>();
    screen.m_Notice = notice.SelfRef<PurchaseNotice>();
    screen.m_MaintenanceCategory = category.SelfRef<MaintenanceCategory>();
    screen.m_SelectionPart = selection.SelfRef();
    screen.m_CategoryPart = part.SelfRef();
}

} // namespace Brelto::Tidewake::Interfaces
