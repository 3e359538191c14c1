/*
 * Builds the node tree of the improvement screen and of a single element node, and stores
 * references to the pieces that other code updates later. BuildLayout makes two full-size parts
 * under one root, the choice of sections and the open section, and leaves the second hidden. It
 * runs once per screen, whereas ImprovementElement::Create is called for each element whenever
 * ImprovementCategory builds a tree. Labels made with an empty key are those whose text is filled
 * in at run time.
 */
#include "engine/Core/Transform.h"
#include "engine/UI/ScrollRect.h"
#include "game/Interfaces/Buttons/CloseButton.h"
#include "game/Interfaces/Buttons/HardBuyButton.h"
#include "game/Interfaces/Buttons/InfoElementButton.h"
#include "game/Interfaces/Buttons/SoftBuyButton.h"
#include "game/Interfaces/Hangar/HangarWidgets.h"
#include "game/Interfaces/Improvement/CloseImprovementButton.h"
#include "game/Interfaces/Improvement/GaugeImprovementController.h"
#include "game/Interfaces/Improvement/ImprovementCanvas.h"
#include "game/Interfaces/Improvement/ImprovementCategory.h"
#include "game/Interfaces/Improvement/ImprovementElement.h"
#include "game/Interfaces/Improvement/ImprovementElementButton.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Kit/PurchaseNotice.h"
#include "game/Interfaces/Kit/SectionButton.h"

namespace Brelto::Tidewake::Interfaces
{

using W = HangarWidgets;

namespace
{
// A corner radius of half the size turns the square panel into a circle, centred on its parent.
Engine::GameObject& Disc(LayoutKit& kit, Engine::GameObject& parent, const char* name, float size,
                         Engine::Color fill, Engine::Color outline, float outlineWidth)
{
    Engine::GameObject& node = kit.PlacedNode(parent, name, {0.5f, 0.5f}, {0.0f, 0.0f}, {size, size});
    auto& image = LayoutKit::Panel(node, fill, size * 0.5f, false, false);
    image.m_OutlineWidth = outlineWidth;
    image.m_OutlineColor = outline;
    return node;
}
} // namespace

// The position is measured from the top centre of the content to the centre of the node, with
// negative y going down. The node is 160 wide, 24 more than its 136 discs, to leave room for the
// selector. SIZE has to match NODE_SIZE in ImprovementCategory.cpp, which computes positions and
// panel heights from it.
ImprovementElement& ImprovementElement::Create(Engine::GameObject& content, glm::vec2 position)
{
    constexpr float SIZE = 136.0f;
    LayoutKit kit = W::RuntimeKit(content.GetScene());
    Engine::GameObject& node = LayoutKit::Place(kit.Node(content, "ImprovementElement"), {0.5f, 1.0f},
                                                position, {SIZE + 24.0f, SIZE + 24.0f});
    // The face is fully transparent: it takes the touch, while the discs below give the node its
    // look.
    auto& button =
        W::RowButton<ImprovementElementButton>(node, Style::SURFACE.WithAlpha(0.0f), SIZE * 0.5f, false);
    auto& element = node.AddComponent<ImprovementElement>();
    element.m_ImprovementElementButton = button.SelfRef<ImprovementElementButton>();
    // Created before the state discs so that they cover its middle: 160 against 136 leaves a ring
    // 12 wide around them.
    element.m_Selector =
        Disc(kit, node, "Selector", SIZE + 24.0f, Style::COIN.WithAlpha(0.25f), Style::COIN, 6.0f).SelfRef();
    // The owned, buyable and locked discs share one place and size, so the node's state is told by
    // which of them is active.
    element.m_BuyVisual =
        Disc(kit, node, "Owned", SIZE, Style::ACCENT, Style::INK.WithAlpha(0.2f), 3.0f).SelfRef();
    element.m_UnlockVisual =
        Disc(kit, node, "Buyable", SIZE, Style::INK_ON_DARK, Style::ACCENT, 6.0f).SelfRef();
    Engine::GameObject& locked = Disc(kit, node, "Locked", SIZE, Style::TRACK, Style::SWITCH_OFF, 3.0f);
    element.m_LockVisual = locked.SelfRef();
    element.m_Image = W::Picture(kit, node, "", Style::INK_ON_DARK, {0.5f, 0.5f}, {0.0f, 6.0f}, 72.0f)
                          .GetGameObject()
                          .SelfRef();
    // A child of the locked disc, so it appears and disappears with it.
    Engine::GameObject& lockBadge =
        LayoutKit::Place(kit.Node(locked, "LockBadge"), {1.0f, 1.0f}, {-18.0f, -18.0f}, {48.0f, 48.0f});
    LayoutKit::Panel(lockBadge, Style::INK, 24.0f, false, false);
    W::Picture(kit, lockBadge, "mdi-lock", Style::INK_ON_DARK, {0.5f, 0.5f}, {0.0f, 0.0f}, 30.0f);
    // The chip's centre lies 10 above the node's bottom edge and the chip is 40 high, so it
    // reaches up to 30. The discs start at 12, so it overlaps their lower rim by 18.
    Engine::GameObject& rank =
        LayoutKit::Place(kit.Node(node, "RankChip"), {0.5f, 0.0f}, {0.0f, 10.0f}, {72.0f, 40.0f});
    LayoutKit::Panel(rank, Style::INK, 20.0f, false, false);
    element.m_Rank = W::Text(kit, rank, "", Style::NUMBER.Sized(26.0f), Style::INK_ON_DARK, {0.5f, 0.5f},
                             {0.0f, 0.0f}, {68.0f, 36.0f})
                         .SelfRef<Engine::UI::Text>();
    // A new node starts unselected; ImprovementCategory::SelectElement turns the ring on.
    element.m_Selector.Get()->SetActive(false);
    return element;
}

void ImprovementCanvas::BuildLayout(LayoutKit& kit)
{
    auto& screen = kit.Screen<ImprovementCanvas>(Data::CanvasType::Improvement, "ImprovementCanvas");
    Engine::GameObject& root = W::ScreenBase(kit, screen, true);

    Engine::GameObject& selection = LayoutKit::Stretch(kit.Node(root, "SelectionPart"));
    W::Text(kit, selection, "Improvement_Title", Style::TITLE, Style::INK, {0.5f, 1.0f},
            {0.0f, -W::TOP - 88.0f}, {720.0f, 120.0f});
    // This button leaves the whole screen for the hangar, unlike the CloseImprovementButton of the
    // other part, which goes back to this choice.
    auto& back = kit.RoundButton<CloseButton>(selection, screen, "mdi-arrow-left", {0.0f, 1.0f},
                                              {Style::MARGIN + 72.0f, -(W::TOP + 88.0f)});
    back.m_BackToCanvasType = Data::CanvasType::Hangar;
    // These gauges show the whole boat. The open section has a card of its own further down, so
    // neither has to be refilled when the parts are switched.
    screen.m_GaugeImprovementController =
        W::ImprovementCard(kit, selection, W::TOP + 200.0f, 196.0f).SelfRef<GaugeImprovementController>();
    for (SectionButton* button : W::SectionGrid(kit, selection, screen, W::TOP + 440.0f))
    {
        // RefreshSelection goes through this list to update each card's indicator.
        screen.m_SectionButtons.push_back(button->SelfRef<SectionButton>());
    }
    W::Text(kit, selection, "Improvement_Hint", Style::BODY.Sized(36.0f), Style::INK_SOFT, {0.5f, 0.0f},
            {0.0f, 180.0f}, {900.0f, 120.0f});

    Engine::GameObject& part = LayoutKit::Stretch(kit.Node(root, "CategoryPart"));
    auto& category = part.AddComponent<ImprovementCategory>();
    auto& title = W::Text(kit, part, "", Style::TITLE.Sized(60.0f), Style::INK, {0.5f, 1.0f},
                          {-20.0f, -W::TOP - 88.0f}, {560.0f, 120.0f});
    W::Fit(title, 36.0f);
    category.m_SubTitle = title.SelfRef<Engine::UI::Text>();
    kit.RoundButton<CloseImprovementButton>(part, screen, "mdi-arrow-left", {0.0f, 1.0f},
                                            {Style::MARGIN + 72.0f, -(W::TOP + 88.0f)});
    // The chip is 192 wide and its centre is 96 plus the margin from the right edge, so its right
    // side falls exactly on the margin.
    Engine::GameObject& count = LayoutKit::Place(
        kit.Node(part, "Count"), {1.0f, 1.0f}, {-Style::MARGIN - 96.0f, -(W::TOP + 88.0f)}, {192.0f, 88.0f});
    LayoutKit::Panel(count, Style::ACCENT, 44.0f, false, false);
    category.m_ImprovementElementCount =
        W::Text(kit, count, "", Style::NUMBER.Sized(38.0f), Style::INK_ON_DARK, {0.5f, 0.5f}, {0.0f, 0.0f},
                {176.0f, 80.0f})
            .SelfRef<Engine::UI::Text>();
    category.m_GaugeImprovementController =
        W::ImprovementCard(kit, part, W::TOP + 196.0f, 168.0f).SelfRef<GaugeImprovementController>();

    // Height of the details block at the bottom. Its centre sits at the margin plus 180, so it
    // spans from the margin to the margin plus 360, and the list above stops 24 higher. Changing
    // BLOCK moves both together.
    constexpr float BLOCK = 360.0f;
    category.m_ElementContent =
        W::ScrollList(kit, part, W::TOP + 392.0f, Style::MARGIN + BLOCK + 24.0f).SelfRef();

    Engine::GameObject& block = LayoutKit::Place(kit.Node(part, "Selection"), {0.5f, 0.0f},
                                                 {0.0f, Style::MARGIN + BLOCK * 0.5f}, {984.0f, BLOCK});
    LayoutKit::Panel(block, Style::SURFACE, Style::RADIUS, true, false);
    auto& name = W::Text(kit, block, "", Style::HEADING.Sized(46.0f), Style::INK, {0.5f, 1.0f},
                         {0.0f, -60.0f}, {760.0f, 72.0f});
    W::Fit(name, 30.0f);
    category.m_ElementTitle = name.SelfRef<Engine::UI::Text>();
    category.m_InfoElementButton =
        kit.RoundButton<InfoElementButton>(block, screen, "mdi-information-variant", {1.0f, 1.0f},
                                           {-68.0f, -68.0f}, 104.0f, Style::ACCENT.WithAlpha(0.12f),
                                           Style::ACCENT)
            .SelfRef<InfoElementButton>();
    kit.TouchArea(category.m_InfoElementButton.Get()->GetGameObject());
    category.m_ElementBonus = W::Text(kit, block, "", Style::BODY_MEDIUM.Sized(34.0f), Style::ACCENT,
                                      {0.5f, 1.0f}, {0.0f, -124.0f}, {900.0f, 56.0f})
                                  .SelfRef<Engine::UI::Text>();
    // The buy buttons, the owned mark and the locked message are all centred 100 above the bottom
    // of the block. They may overlap because SelectElement activates one of the three at a time.
    Engine::GameObject& buy =
        LayoutKit::Place(kit.Node(block, "BuyPart"), {0.5f, 0.0f}, {0.0f, 100.0f}, {900.0f, 140.0f});
    // PriceButton hands its price labels back through these pointers. They are dereferenced below
    // without a null check, so both calls must come first.
    Engine::UI::Text* softText = nullptr;
    Engine::UI::Text* hardText = nullptr;
    // Two buttons 400 wide at -216 and 216 cover -416 to -16 and 16 to 416, leaving a gap of 32.
    // Their places are fixed, so hiding one does not move the other.
    category.m_SoftButtonElement =
        W::PriceButton<SoftBuyButton>(kit, buy, &screen, {0.5f, 0.5f}, {-216.0f, 0.0f}, {400.0f, 128.0f},
                                      false, softText)
            .SelfRef<SoftBuyButton>();
    category.m_HardButtonElement =
        W::PriceButton<HardBuyButton>(kit, buy, &screen, {0.5f, 0.5f}, {216.0f, 0.0f}, {400.0f, 128.0f}, true,
                                      hardText)
            .SelfRef<HardBuyButton>();
    category.m_SoftText = softText->SelfRef<Engine::UI::Text>();
    category.m_HardText = hardText->SelfRef<Engine::UI::Text>();
    category.m_BuyPart = buy.SelfRef();

    category.m_UnlockedPart =
        W::DoneMark(kit, block, "Improvement_Owned", {0.5f, 0.0f}, {0.0f, 100.0f}, {700.0f, 112.0f})
            .SelfRef();

    Engine::GameObject& locked =
        LayoutKit::Place(kit.Node(block, "Locked"), {0.5f, 0.0f}, {0.0f, 100.0f}, {860.0f, 112.0f});
    LayoutKit::Panel(locked, Style::TRACK, 56.0f, false, false);
    W::Picture(kit, locked, "mdi-lock", Style::INK, {0.0f, 0.5f}, {64.0f, 0.0f}, 56.0f);
    auto& lockedText = W::Text(kit, locked, "", Style::BODY_BOLD.Sized(34.0f), Style::INK, {0.5f, 0.5f},
                               {36.0f, 0.0f}, {740.0f, 100.0f});
    W::Fit(lockedText, 24.0f, true);
    category.m_LockedText = lockedText.SelfRef<Engine::UI::Text>();
    category.m_LockedPart = locked.SelfRef();
    // The first Show finds no initialized category and does not switch parts itself, so the screen
    // relies on this to open on the choice of sections.
    part.SetActive(false);

    // One notice serves both the category, which uses it to refuse purchases, and the screen.
    auto& notice = W::Notice(kit, screen);
    category.m_Notice = notice.SelfRef<PurchaseNotice>();
    screen.m_Notice = notice.SelfRef<PurchaseNotice>();
    // ImprovementCanvas::Category returns this reference, and Show and the close handler do
    // nothing with the section while it is empty.
    screen.m_ImprovementCategory = category.SelfRef<ImprovementCategory>();
    screen.m_SelectionPart = selection.SelfRef();
    screen.m_CategoryPart = part.SelfRef();
}

} // namespace Brelto::Tidewake::Interfaces
