/*
 * Builds the customization screen node by node: a first part with three cards, one for each kind
 * of look, and a second part with the paged catalogue sheet, which starts hidden.
 * CustomizationElement::Create makes one catalogue slot; BuildLayout calls it six times, then
 * places the pager, the look's name and the buy and customize blocks beneath. The nodes are handed
 * as references to CustomizationCategory, which fills and toggles them later. Slots must be
 * created in order, because a slot's button ID has to equal its position in m_Elements.
 */
#include "engine/Core/Transform.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/Buttons/CloseButton.h"
#include "game/Interfaces/Buttons/HardBuyButton.h"
#include "game/Interfaces/Buttons/SoftBuyButton.h"
#include "game/Interfaces/Customization/AddButton.h"
#include "game/Interfaces/Customization/CloseCustomizationButton.h"
#include "game/Interfaces/Customization/CustomizationButton.h"
#include "game/Interfaces/Customization/CustomizationCanvas.h"
#include "game/Interfaces/Customization/CustomizationCategory.h"
#include "game/Interfaces/Customization/CustomizationElement.h"
#include "game/Interfaces/Customization/ElementButton.h"
#include "game/Interfaces/Customization/RemoveButton.h"
#include "game/Interfaces/Hangar/HangarWidgets.h"
#include "game/Interfaces/Kit/ChangeElementsButton.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Kit/PurchaseNotice.h"

namespace Brelto::Tidewake::Interfaces
{

using W = HangarWidgets;

namespace
{
// Three columns by two rows give six slots, and the category takes its page size from the number
// of slots built. The column offsets further down subtract 1 to centre three columns, so they
// depend on this value too.
constexpr int COLUMNS = 3;
constexpr int ROWS = 2;
constexpr float SHEET_HEIGHT = 968.0f;
} // namespace

// The offset is measured from the parent's top centre, so slots lower down need a more negative y.
// The badges and the selector frame are siblings of the face, so hiding the face does not hide
// them.
CustomizationElement& CustomizationElement::Create(LayoutKit& kit, Engine::GameObject& parent, int index,
                                                   glm::vec2 offset, glm::vec2 size)
{
    Engine::GameObject& node =
        LayoutKit::Place(kit.Node(parent, "CustomizationElement"), {0.5f, 1.0f}, offset, size);
    auto& button = W::RowButton<ElementButton>(node, Style::SURFACE, 28.0f, true);
    // The category receives this number on a click and uses it as an index into m_Elements, so it
    // is the place on the page, not the number of the look.
    button.m_ID = index;
    auto& slot = node.AddComponent<CustomizationElement>();
    slot.m_ElementButton = button.SelfRef<ElementButton>();

    Engine::GameObject& face = LayoutKit::Stretch(kit.Node(node, "Face"), {20.0f, 20.0f}, {20.0f, 20.0f});
    auto& base = LayoutKit::Panel(face, Style::SURFACE, 20.0f, false, false);
    slot.m_Base = base.SelfRef<Engine::UI::Image>();
    // The face is inset by 20 on each side, hence the 40: a slot 184 high leaves 144, or 48 for
    // each band.
    const float bandHeight = (size.y - 40.0f) / 3.0f;
    for (int b = 0; b < 3; ++b)
    {
        // Foot, middle and head thirds of the swatch; the middle one is a narrower stripe.
        const float height = b == 1 ? bandHeight * 0.5f : bandHeight;
        // Centres are counted up from the face's bottom edge: 24, 72 and 120 for bands of 48. The
        // middle stripe is 24 high and so covers 60 to 84. The bands are stored in this foot to
        // head order, and ShowLook matches them to its colour flags by index.
        const float y = bandHeight * (static_cast<float>(b) + 0.5f);
        Engine::GameObject& band =
            LayoutKit::Place(kit.Node(face, "Band"), {0.5f, 0.0f}, {0.0f, y}, {size.x - 40.0f, height});
        auto& image = LayoutKit::Panel(band, Style::SURFACE, b == 1 ? 0.0f : 20.0f, false, false);
        slot.m_Bands.push_back(image.SelfRef<Engine::UI::Image>());
    }
    // ShowLook sets the sprite and shows the icon for equipment only; sails and hulls use the
    // bands.
    slot.m_Icon = W::Picture(kit, face, "", Style::ACCENT, {0.5f, 0.5f}, {0.0f, 0.0f}, 104.0f)
                      .SelfRef<Engine::UI::Image>();
    slot.m_NoEmptyVisual = face.SelfRef();

    slot.m_LockVisual = kit.Badge(node, "mdi-lock", {1.0f, 1.0f}, {-34.0f, -34.0f}, 56.0f, 36.0f, Style::INK,
                                  Style::INK_ON_DARK)
                            .SelfRef();
    slot.m_AddVisual = kit.Badge(node, "mdi-check", {0.0f, 1.0f}, {34.0f, -34.0f}, 56.0f, 36.0f,
                                 Style::SUCCESS, Style::INK_ON_DARK)
                           .SelfRef();
    // Negative insets push the frame 8 units outside the slot on each side. The fill has zero
    // alpha, so only the outline shows and the swatch stays visible.
    Engine::GameObject& selector =
        LayoutKit::Stretch(kit.Node(node, "Selector"), {-8.0f, -8.0f}, {-8.0f, -8.0f});
    auto& frame = LayoutKit::Panel(selector, Style::COIN.WithAlpha(0.0f), 34.0f, false, false);
    frame.m_OutlineWidth = 8.0f;
    frame.m_OutlineColor = Style::COIN;
    slot.m_Selector = selector.SelfRef();
    selector.SetActive(false);
    return slot;
}

void CustomizationCanvas::BuildLayout(LayoutKit& kit)
{
    auto& screen = kit.Screen<CustomizationCanvas>(Data::CanvasType::Customization, "CustomizationCanvas");
    Engine::GameObject& root = W::ScreenBase(kit, screen, false);

    Engine::GameObject& selection = LayoutKit::Stretch(kit.Node(root, "SelectionPart"));
    W::Text(kit, selection, "Customization_Title", Style::TITLE_SHADOW.Sized(80.0f), Style::INK_ON_DARK,
            {0.5f, 1.0f}, {0.0f, -W::TOP - 88.0f}, {720.0f, 120.0f});
    auto& back = kit.RoundButton<CloseButton>(selection, screen, "mdi-arrow-left", {0.0f, 1.0f},
                                              {Style::MARGIN + 72.0f, -(W::TOP + 88.0f)});
    back.m_BackToCanvasType = Data::CanvasType::Hangar;
    Engine::GameObject& kinds = LayoutKit::Place(kit.Node(selection, "Sheet"), {0.5f, 0.0f},
                                                 {0.0f, 48.0f + 300.0f}, {984.0f, 600.0f});
    LayoutKit::Panel(kinds, Style::PANEL.WithAlpha(0.97f), Style::RADIUS, true, false);
    W::Text(kit, kinds, "Customization_Subtitle", Style::BODY_MEDIUM.Sized(36.0f), Style::INK, {0.5f, 1.0f},
            {0.0f, -96.0f}, {880.0f, 120.0f});
    struct Kind
    {
        Data::CustomizationType m_Type;
        const char* m_Key;
        const char* m_Icon;
    };
    const Kind list[] = {
        {Data::CustomizationType::Sail, "Customization_Sail", "mdi-flag-triangle"},
        {Data::CustomizationType::Hull, "Customization_Hull", "mdi-ferry"},
        {Data::CustomizationType::Equipment, "Customization_Equipment", "mdi-umbrella"},
    };
    // With a step of 312 the cards sit at -312, 0 and 312; being 288 wide they leave gaps of 24
    // and reach 456 from the centre, inside the panel's half width of 492. The loop bound has to
    // match the length of the list.
    for (int i = 0; i < 3; ++i)
    {
        Engine::GameObject& card =
            LayoutKit::Place(kit.Node(kinds, "KindCard"), {0.5f, 0.0f},
                             {(static_cast<float>(i) - 1.0f) * 312.0f, 200.0f}, {288.0f, 320.0f});
        auto& button = kit.Button<CustomizationButton>(card, screen, Style::SURFACE, Style::RADIUS);
        button.m_CustomuzationType = list[i].m_Type;
        Engine::GameObject& badge =
            LayoutKit::Place(kit.Node(card, "Badge"), {0.5f, 1.0f}, {0.0f, -110.0f}, {150.0f, 150.0f});
        LayoutKit::Panel(badge, Style::HIGHLIGHT.WithAlpha(0.25f), 75.0f, false, false);
        W::Picture(kit, badge, list[i].m_Icon, Style::ACCENT, {0.5f, 0.5f}, {0.0f, 0.0f}, 90.0f);
        auto& label = W::Text(kit, card, list[i].m_Key, Style::BODY_BOLD.Sized(38.0f), Style::INK,
                              {0.5f, 0.0f}, {0.0f, 64.0f}, {264.0f, 64.0f});
        // A translated name too long for the 264 wide box shrinks on one line, down to 26, instead
        // of wrapping.
        label.m_AutoSize = true;
        label.m_Wrap = false;
        label.m_FontSizeMin = 26.0f;
        label.m_FontSizeMax = 38.0f;
    }

    Engine::GameObject& part = LayoutKit::Stretch(kit.Node(root, "CategoryPart"));
    auto& category = part.AddComponent<CustomizationCategory>();
    // Without a library the list stays empty, and the category then opens with no looks. The
    // pointers are borrowed: the library keeps ownership and has to outlive the category's use of
    // them.
    if (const auto* library = Game::LibraryManager::Instance())
    {
        for (const auto& catalogue : library->m_CustomizationScriptableObjects)
        {
            category.m_CustomizationScriptableObjects.push_back(catalogue.get());
        }
    }
    Engine::GameObject& sheet = LayoutKit::Place(kit.Node(part, "Sheet"), {0.5f, 0.0f},
                                                 {0.0f, SHEET_HEIGHT * 0.5f}, {1080.0f, SHEET_HEIGHT});
    LayoutKit::Panel(sheet, Style::PANEL, 56.0f, true, true);
    kit.RoundButton<CloseCustomizationButton>(sheet, screen, "mdi-arrow-left", {0.0f, 1.0f},
                                              {Style::MARGIN + 60.0f, -76.0f}, 120.0f);
    auto& title = W::Text(kit, sheet, "", Style::TITLE.Sized(60.0f), Style::INK, {0.5f, 1.0f}, {0.0f, -76.0f},
                          {640.0f, 100.0f});
    title.m_AutoSize = true;
    title.m_Wrap = false;
    title.m_FontSizeMin = 36.0f;
    title.m_FontSizeMax = 60.0f;
    category.m_SubTitle = title.SelfRef<Engine::UI::Text>();

    const glm::vec2 slot{288.0f, 184.0f};
    for (int r = 0; r < ROWS; ++r)
    {
        for (int c = 0; c < COLUMNS; ++c)
        {
            // Counted row by row: row 1, column 2 becomes index 5. Its centre lies at x 312 and y
            // -150 - 92 - 208 = -450.
            const int index = r * COLUMNS + c;
            auto& element = CustomizationElement::Create(
                kit, sheet, index,
                {(static_cast<float>(c) - 1.0f) * (slot.x + 24.0f),
                 -150.0f - slot.y * 0.5f - (slot.y + 24.0f) * static_cast<float>(r)},
                slot);
            category.m_Elements.push_back(element.SelfRef<CustomizationElement>());
        }
    }
    // Below both rows: -150 - 208 * 2 - 40 = -606. The 2.0f is the row count, so a change to ROWS
    // needs one here as well; the name and action rows are derived from this value and move along.
    const float pagerY = -150.0f - (slot.y + 24.0f) * 2.0f - 40.0f;
    auto& left = kit.RoundButton<ChangeElementsButton>(sheet, screen, "mdi-chevron-left", {0.5f, 1.0f},
                                                       {-380.0f, pagerY}, 112.0f);
    kit.TouchArea(left.GetGameObject());
    left.m_IsLeft = true;
    // Only the left arrow sets m_IsLeft, so the right one relies on the default meaning forward.
    auto& right = kit.RoundButton<ChangeElementsButton>(sheet, screen, "mdi-chevron-right", {0.5f, 1.0f},
                                                        {380.0f, pagerY}, 112.0f);
    kit.TouchArea(right.GetGameObject());
    category.m_LeftButton = left.GetGameObject().SelfRef();
    category.m_RightButton = right.GetGameObject().SelfRef();
    // Four dots are built at fixed places; ManageElements hides those without a page and centres
    // the rest again.
    for (int d = 0; d < 4; ++d)
    {
        Engine::GameObject& dot =
            LayoutKit::Place(kit.Node(sheet, "Dot"), {0.5f, 1.0f},
                             {(static_cast<float>(d) - 1.5f) * 48.0f, pagerY}, {24.0f, 24.0f});
        category.m_Dots.push_back(
            LayoutKit::Panel(dot, Style::SELECTED, 12.0f, false, false).SelfRef<Engine::UI::Image>());
    }

    auto& lookTitle = W::Text(kit, sheet, "", Style::HEADING.Sized(46.0f), Style::INK, {0.5f, 1.0f},
                              {0.0f, pagerY - 92.0f}, {880.0f, 72.0f});
    lookTitle.m_AutoSize = true;
    lookTitle.m_Wrap = false;
    lookTitle.m_FontSizeMin = 30.0f;
    lookTitle.m_FontSizeMax = 46.0f;
    category.m_LookTitle = lookTitle.SelfRef<Engine::UI::Text>();
    // The buy and customize blocks lie on top of each other in this row, at -802; SelectElement
    // shows at most one of them.
    const float actionY = pagerY - 196.0f;
    Engine::GameObject& buy =
        LayoutKit::Place(kit.Node(sheet, "BuyVisual"), {0.5f, 1.0f}, {0.0f, actionY}, {900.0f, 128.0f});
    // PriceButton fills these in by reference, so both calls must come before the texts are stored
    // below.
    Engine::UI::Text* softText = nullptr;
    Engine::UI::Text* hardText = nullptr;
    category.m_SoftBuyButton = W::PriceButton<SoftBuyButton>(kit, buy, &screen, {0.5f, 0.5f}, {0.0f, 0.0f},
                                                             {420.0f, 120.0f}, false, softText)
                                   .SelfRef<SoftBuyButton>();
    category.m_HardBuyButton = W::PriceButton<HardBuyButton>(kit, buy, &screen, {0.5f, 0.5f}, {0.0f, 0.0f},
                                                             {420.0f, 120.0f}, true, hardText)
                                   .SelfRef<HardBuyButton>();
    category.m_SoftText = softText->SelfRef<Engine::UI::Text>();
    category.m_HardText = hardText->SelfRef<Engine::UI::Text>();
    category.m_BuyVisual = buy.SelfRef();
    Engine::GameObject& customize =
        LayoutKit::Place(kit.Node(sheet, "CustomizeVisual"), {0.5f, 1.0f}, {0.0f, actionY}, {900.0f, 128.0f});
    // Add and Remove occupy one spot as well, and for an existing look SelectElement enables
    // exactly one of them.
    category.m_AddButton =
        kit.PillButton<AddButton>(customize, screen, "Customization_Add", {0.5f, 0.5f}, {0.0f, 0.0f},
                                  {640.0f, 128.0f}, Style::ACCENT, Style::INK_ON_DARK)
            .GetGameObject()
            .SelfRef();
    category.m_RemoveButton =
        kit.PillButton<RemoveButton>(customize, screen, "Customization_Remove", {0.5f, 0.5f}, {0.0f, 0.0f},
                                     {640.0f, 128.0f}, Style::INK_ON_DARK, Style::INK)
            .GetGameObject()
            .SelfRef();
    category.m_CustomizeVisual = customize.SelfRef();
    part.SetActive(false);

    // One notice serves both the screen and the category. Its y becomes 968 + 96 = 1064, so it
    // moves with the sheet's height.
    auto& notice = W::Notice(kit, screen);
    notice.m_Root.Get()->GetComponent<Engine::UI::RectTransform>()->m_AnchoredPosition.y =
        SHEET_HEIGHT + 96.0f;
    category.m_Notice = notice.SelfRef<PurchaseNotice>();
    screen.m_Notice = notice.SelfRef<PurchaseNotice>();
    screen.m_CustomizationCategory = category.SelfRef<CustomizationCategory>();
    screen.m_SelectionPart = selection.SelfRef();
    screen.m_CategoryPart = part.SelfRef();
}

} // namespace Brelto::Tidewake::Interfaces
