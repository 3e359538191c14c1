/*
 * Builds the node tree of the boat shop and hands references to its parts to the canvas and its
 * helper components. BuildLayout makes the header, the info card, the price block and the empty
 * result, then BuildFilterPanel adds the filter, whose check boxes and size range follow the boats
 * on sale. Texts that depend on a boat are created empty and filled when one is shown. The
 * starting states of the nodes have to agree with the starting fields of the components, since
 * some updates are skipped when nothing has changed.
 */
#include "engine/UI/Slider.h"
#include "engine/UI/Toggle.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Data/EnumerationNames.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/Buttons/HardBuyButton.h"
#include "game/Interfaces/Buttons/SoftBuyButton.h"
#include "game/Interfaces/Buttons/ValidateButton.h"
#include "game/Interfaces/Kit/DotCoordinator.h"
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Shops/BoatShopBuyCoordinator.h"
#include "game/Interfaces/Shops/BoatShopCanvas.h"
#include "game/Interfaces/Shops/BoatShopCheckBoxBrandElement.h"
#include "game/Interfaces/Shops/BoatShopCheckBoxTypeElement.h"
#include "game/Interfaces/Shops/BoatShopDescriptionVisual.h"
#include "game/Interfaces/Shops/BoatShopFilterVisual.h"
#include "game/Interfaces/Shops/BoatShopScrollElements.h"
#include "game/Interfaces/Shops/BoatShopSliderElement.h"
#include "game/Interfaces/Shops/CloseFilterButton.h"
#include "game/Interfaces/Shops/DescriptionButton.h"
#include "game/Interfaces/Shops/FilterButton.h"
#include "game/Interfaces/Shops/ResetButton.h"
#include "game/Tools/DoubleSliders.h"
#include "game/Tools/ScaleAnimation.h"
#include "game/Tools/SingleSlider.h"

#include <algorithm>
#include <set>
#include <type_traits>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using Engine::GameObject;
using Engine::UI::TextAlignment;

// The boats the shop sells, from the catalogue: a new boat, brand or size shows in the filter by itself.
std::vector<std::shared_ptr<const Boats::BoatScriptableObject>> ShopBoats()
{
    std::vector<std::shared_ptr<const Boats::BoatScriptableObject>> boats;
    // Without a library the list stays empty, and the filter then gets no check boxes and no
    // sizes.
    if (const auto* library = Game::LibraryManager::Instance())
    {
        // The test drops null entries before asking a boat whether the shop sells it.
        std::copy_if(library->m_BoatScriptableObjects.begin(), library->m_BoatScriptableObjects.end(),
                     std::back_inserter(boats),
                     [](const auto& boat) { return boat && boat->IsAccessInBoatShop(); });
    }
    return boats;
}

// A played scale animation between a hidden (0) and a shown (1) node.
Tools::ScaleAnimation& SwapAnimation(GameObject& node, bool hides)
{
    // With `hides` the scale runs from 1 to 0 for the price block, otherwise from 0 to 1 for the
    // owned mark. Both get the same duration and curve, so one shrinks as the other grows.
    auto& animation = node.AddComponent<Tools::ScaleAnimation>();
    animation.m_TargetNode = node.SelfRef();
    animation.m_StartScale = glm::vec3(hides ? 1.0f : 0.0f);
    animation.m_EndScale = glm::vec3(hides ? 0.0f : 1.0f);
    animation.m_Duration = 0.3f;
    animation.m_AnimationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // The node takes the start scale at once. BoatShopBuyCoordinator starts locked and skips an
    // unchanged state, so for a first boat that is not owned no animation would come to hide the
    // owned mark.
    node.GetTransform().m_LocalScale = animation.m_StartScale;
    return animation;
}

// A check box row: the box (tinted when ticked, with its check mark) and its label; the whole row taps.
template <typename T>
T& CheckBox(LayoutKit& kit, GameObject& parent, const std::string& key, glm::vec2 offset, float width)
{
    // The toggle goes on the row and not on the small box, which makes the whole width react to a
    // tap.
    GameObject& row = kit.PlacedNode(parent, "CheckBox", {0.5f, 1.0f}, offset, {width, 104.0f});
    auto& face = LayoutKit::Panel(row, Style::SURFACE, Style::RADIUS_SMALL);
    GameObject& box = kit.PlacedNode(row, "Box", {0.0f, 0.5f}, {60.0f, 0.0f}, {64.0f, 64.0f});
    auto& boxFace = LayoutKit::Panel(box, Style::SWITCH_OFF, 16.0f, false, false);
    GameObject& check = kit.Icon(box, "mdi-check", Style::INK_ON_DARK, {0.5f, 0.5f}, {0.0f, 0.0f}, 52.0f);
    // The label starts at 112, past the box that ends at 60 + 32 = 92. In a row 408 wide it is 408
    // - 136 = 272 wide with its centre at 112 + 136 = 248, so it ends at 384 and leaves 24 free on
    // the right.
    kit.TextNode(row, "Label", key, Style::BODY_MEDIUM.Sized(36.0f), Style::INK, {0.0f, 0.5f},
                 {112.0f + (width - 136.0f) * 0.5f, 0.0f}, {width - 136.0f, 96.0f}, TextAlignment::Left);
    auto& toggle = row.AddComponent<Engine::UI::Toggle>();
    toggle.m_TargetGraphic = face.SelfRef<Engine::UI::Graphic>();
    toggle.m_Background = boxFace.SelfRef<Engine::UI::Graphic>();
    // Relies on kit.Icon putting an Image on the node it returns.
    toggle.m_Graphic = check.GetComponent<Engine::UI::Image>()->SelfRef<Engine::UI::Graphic>();
    toggle.m_OnColor = Style::SELECTED;
    toggle.m_OffColor = Style::SWITCH_OFF;
    // T has to offer m_Toggle and be a BaseBoatShopElement, as the filter panel collects the rows
    // under that type. The caller sets the brand or hull type that the row stands for.
    auto& element = row.AddComponent<T>();
    element.m_Toggle = toggle.SelfRef<Engine::UI::Toggle>();
    return element;
}

// One end of the size range: a slider stretched over the whole track, with a handle and a dot
// whose radius is half their side, which makes them round. It is called twice on the same track,
// so the two sliders share the same extent and their positions can be compared.
Tools::SingleSlider& Thumb(LayoutKit& kit, GameObject& track, const std::string& name)
{
    GameObject& area = LayoutKit::Stretch(kit.Node(track, name));
    auto& slider = area.AddComponent<Engine::UI::Slider>();
    GameObject& handle = kit.PlacedNode(area, "Handle", {0.0f, 0.5f}, {0.0f, 0.0f}, {88.0f, 88.0f});
    LayoutKit::Panel(handle, Style::SURFACE, 44.0f, true);
    GameObject& dot = kit.PlacedNode(handle, "Dot", {0.5f, 0.5f}, {0.0f, 0.0f}, {36.0f, 36.0f});
    LayoutKit::Panel(dot, Style::SELECTED, 18.0f, false, false);
    slider.m_HandleRect = LayoutKit::Rect(handle).SelfRef<Engine::UI::RectTransform>();
    auto& thumb = area.AddComponent<Tools::SingleSlider>();
    thumb.m_Slider = slider.SelfRef<Engine::UI::Slider>();
    return thumb;
}

// A buy button of the price block; returns the node of its price text.
template <typename ButtonT>
GameObject& PriceButton(LayoutKit& kit, BoatShopCanvas& shop, GameObject& block, float x)
{
    // With x at -248 and 248 and a width of 472, each button ends 248 - 236 = 12 from the middle,
    // which leaves a gap of 24 between them.
    GameObject& node = kit.PlacedNode(block, "BuyButton", {0.5f, 0.5f}, {x, -16.0f}, {472.0f, 160.0f});
    kit.Button<ButtonT>(node, shop, Style::SURFACE, 80.0f);
    kit.TextNode(node, "Caption", "BoatShop_Buy", Style::CAPTION.Sized(30.0f), Style::INK_SOFT, {0.5f, 0.5f},
                 {0.0f, 40.0f}, {420.0f, 44.0f});
    // Created empty: ManagePrices writes the number and the currency sprite.
    return kit.TextNode(node, "Price", "", Style::NUMBER.Sized(48.0f), Style::INK, {0.5f, 0.5f},
                        {0.0f, -20.0f}, {420.0f, 72.0f});
}

// Builds the filter panel from the top of the card down, with `y` as the running offset of the
// next heading or row. Each control made is also added to the element list of
// BoatShopScrollElements, in the order hull types, brands, size range; a control left out of that
// list would be on screen without the panel's content knowing it.
void BuildFilterPanel(LayoutKit& kit, BoatShopCanvas& shop, GameObject& root)
{
    GameObject& panel = LayoutKit::Stretch(kit.Node(root, "FilterPanel"));
    LayoutKit::Panel(LayoutKit::Stretch(kit.Node(panel, "Backdrop")), Style::BACKDROP);
    GameObject& card =
        kit.Card(panel, "Card", {0.5f, 0.5f}, {0.0f, -100.0f}, {Style::POPUP_WIDTH, 1480.0f}, Style::PANEL);
    kit.TextNode(card, "Title", "BoatShop_FilterTitle", Style::POPUP_TITLE, Style::INK, {0.5f, 1.0f},
                 {0.0f, -96.0f}, {680.0f, 112.0f});
    kit.RoundButton<CloseFilterButton>(card, shop, "mdi-close", {1.0f, 1.0f}, {-80.0f, -80.0f},
                                       Style::CLOSE_BUTTON);
    auto& content = card.AddComponent<BoatShopScrollElements>();
    // Width of a check box. Two of them stand side by side with centres at 408 / 2 + 8 = 212 on
    // each side, so they span 8 to 416 from the middle with a gap of 16.
    const float column = 408.0f;
    const auto heading = [&](const std::string& key, float y)
    {
        kit.TextNode(card, "Heading", key, Style::BODY_BOLD.Sized(38.0f), Style::ACCENT, {0.5f, 1.0f},
                     {0.0f, y}, {840.0f, 64.0f}, TextAlignment::Left);
    };
    const auto boats = ShopBoats();

    float y = -208.0f;
    heading("BoatShop_FilterHull", y);
    y -= 96.0f;
    int index = 0;
    for (const auto& [type, name] : Data::EnumerationNames::Table<Data::BoatType>())
    {
        // Copied because a lambda cannot capture a structured binding before C++20.
        const auto value = type;
        // A hull type that no boat on sale has gets no box. The index is not advanced for it, so
        // the boxes that remain fill the columns without a hole.
        if (std::none_of(boats.begin(), boats.end(),
                         [value](const auto& boat) { return boat->_BoatType() == value; }))
        {
            continue;
        }
        auto& box = CheckBox<BoatShopCheckBoxTypeElement>(
            kit, card, "BoatType_" + std::string(name),
            {(index % 2 == 0 ? -1.0f : 1.0f) * (column * 0.5f + 8.0f), y}, column);
        box.m_BoatType = type;
        content.m_BoatShopElements.push_back(box.SelfRef<BaseBoatShopElement>());
        ++index;
    }
    // Leaves the row of hull types: from -208 the heading takes 96 down to the boxes at -304, and
    // this step puts the brand heading at -440.
    y -= 136.0f;
    heading("BoatShop_FilterBrand", y);
    y -= 96.0f;
    index = 0;
    for (const auto& [brand, name] : Data::EnumerationNames::Table<Data::BoatBrand>())
    {
        // Copied for the lambda below, as with the hull types.
        const auto value = brand;
        if (std::none_of(boats.begin(), boats.end(),
                         [value](const auto& boat) { return boat->_BoatBrand() == value; }))
        {
            continue;
        }
        // Two brands share a row, so the integer division gives 0, 0, 1, 1, 2 for the first five
        // and each row lies 120 lower.
        const float rowY = y - static_cast<float>(index / 2) * 120.0f;
        auto& box = CheckBox<BoatShopCheckBoxBrandElement>(
            kit, card, "BoatBrand_" + std::string(name),
            {(index % 2 == 0 ? -1.0f : 1.0f) * (column * 0.5f + 8.0f), rowY}, column);
        box.m_BoatBrand = brand;
        content.m_BoatShopElements.push_back(box.SelfRef<BaseBoatShopElement>());
        ++index;
    }
    // Rounds up to whole rows: five brands take (5 + 1) / 2 = 3 rows, or 360 plus 8, which moves
    // `y` from -536 to -904. Without brands only the 8 remain.
    y -= static_cast<float>((index + 1) / 2) * 120.0f + 8.0f;
    heading("BoatShop_FilterSize", y);

    // The size range: the two bounds over a track with its band and two thumbs.
    std::set<int> sizes;
    // The set sorts the sizes and drops repeats: boats of 30, 24 and 30 feet give 24 and 30. The
    // slider thus gets the sizes in rising order, each one once.
    for (const auto& boat : boats)
    {
        sizes.insert(boat->_Size());
    }
    GameObject& sizeRow =
        kit.PlacedNode(card, "SizeRange", {0.5f, 1.0f}, {0.0f, y - 150.0f}, {840.0f, 200.0f});
    auto& slider = sizeRow.AddComponent<BoatShopSliderElement>();
    slider.m_Sizes.assign(sizes.begin(), sizes.end());
    GameObject& minText = kit.TextNode(sizeRow, "Min", "", Style::NUMBER.Sized(40.0f), Style::INK,
                                       {0.0f, 1.0f}, {120.0f, -32.0f}, {240.0f, 64.0f}, TextAlignment::Left);
    GameObject& maxText =
        kit.TextNode(sizeRow, "Max", "", Style::NUMBER.Sized(40.0f), Style::INK, {1.0f, 1.0f},
                     {-120.0f, -32.0f}, {240.0f, 64.0f}, TextAlignment::Right);
    // Both bounds are created without text; the slider element holds them to write the sizes
    // chosen.
    slider.m_MinSizeText = LayoutKit::TextRefOf(minText);
    slider.m_MaxSizeText = LayoutKit::TextRefOf(maxText);
    GameObject& track = kit.PlacedNode(sizeRow, "Track", {0.5f, 0.0f}, {0.0f, 96.0f}, {760.0f, 16.0f});
    LayoutKit::Panel(track, Style::TRACK, 8.0f, false, false);
    GameObject& band = LayoutKit::Stretch(kit.Node(track, "Band"));
    LayoutKit::Panel(band, Style::ACCENT, 8.0f, false, false);
    auto& sliders = sizeRow.AddComponent<Tools::DoubleSliders>();
    // DoubleSliders gets the band together with the two thumbs, since the band stands for the
    // range between them.
    sliders.m_FillArea = LayoutKit::Rect(band).SelfRef<Engine::UI::RectTransform>();
    sliders.m_SliderNeighborOffset = 0;
    sliders.m_MinSlider = Thumb(kit, track, "MinThumb").SelfRef<Tools::SingleSlider>();
    sliders.m_MaxSlider = Thumb(kit, track, "MaxThumb").SelfRef<Tools::SingleSlider>();
    slider.m_DoubleSliders = sliders.SelfRef<Tools::DoubleSliders>();
    // Added last, after the check boxes, as one element for both thumbs.
    content.m_BoatShopElements.push_back(slider.SelfRef<BaseBoatShopElement>());

    // At 216 from the middle and 400 wide, the two buttons reach out to 416, level with the outer
    // edges of the check boxes.
    kit.PillButton<ResetButton>(card, shop, "BoatShop_FilterReset", {0.5f, 0.0f}, {-216.0f, 112.0f},
                                {400.0f, 144.0f}, Style::INK_ON_DARK, Style::INK);
    kit.PillButton<ValidateButton>(card, shop, "BoatShop_FilterApply", {0.5f, 0.0f}, {216.0f, 112.0f},
                                   {400.0f, 144.0f});
    shop.m_BoatShopScrollElements = content.SelfRef<BoatShopScrollElements>();
    shop.m_MainFilter = panel.SelfRef();
    // Closed from the start; ShowFilter opens and closes this same node, and IsFilterOpen reads
    // its state.
    panel.SetActive(false);
}
} // namespace

// Builds the screen once and wires it. The helper components for the filter look and the prices
// sit on the root, so switching off a block they control does not switch them off with it.
void BoatShopCanvas::BuildLayout(LayoutKit& kit)
{
    auto& shop = kit.Screen<BoatShopCanvas>(Data::CanvasType::BoatShop, "BoatShopCanvas");
    GameObject& root = LayoutKit::Root(shop);
    // Offsets from the top start below the status bar and the header, so what hangs from this
    // value moves along when either height changes.
    const float top = Style::STATUS_BAR + Style::HEADER_HEIGHT;
    kit.BackButton(shop, Data::CanvasType::Hangar);

    // The filter button at the top right, and beside it the button that drops an active filter.
    auto& filter = kit.RoundButton<FilterButton>(root, shop, "mdi-filter-variant", {1.0f, 1.0f},
                                                 {-(Style::MARGIN + 72.0f), -(top + 88.0f)});
    // The same button type as the reset in the filter panel. Its click event is static, so both
    // buttons reach the same subscribers and reset the filter in the same way.
    auto& stop = kit.RoundButton<ResetButton>(root, shop, "mdi-filter-remove-outline", {1.0f, 1.0f},
                                              {-(Style::MARGIN + 72.0f), -(top + 248.0f)},
                                              Style::CLOSE_BUTTON, Style::WARNING, Style::INK_ON_DARK);
    auto& look = root.AddComponent<BoatShopFilterVisual>();
    // The filter look gets the whole node of the reset button but only the image of the filter
    // button, which it can tint while the button itself stays in place.
    look.m_StopFilterButton = stop.GetGameObject().SelfRef();
    look.m_FilterImage =
        filter.GetGameObject().GetComponent<Engine::UI::Image>()->SelfRef<Engine::UI::Graphic>();
    look.m_FilterActiveColor = Style::HIGHLIGHT;
    look.m_FilterNoActiveColor = Style::INK_ON_DARK;
    shop.m_BoatShopFilterVisual = look.SelfRef<BoatShopFilterVisual>();

    // Over the boat: its brand, its name and its place in the row.
    GameObject& brand = kit.TextNode(root, "Brand", "", Style::BODY_BOLD.Sized(40.0f), Style::INK_ON_DARK,
                                     {0.5f, 1.0f}, {0.0f, -top - 56.0f}, {640.0f, 64.0f});
    GameObject& name = kit.TextNode(root, "BoatName", "", Style::TITLE_SHADOW, Style::INK_ON_DARK,
                                    {0.5f, 1.0f}, {0.0f, -top - 136.0f}, {640.0f, 112.0f});
    shop.m_PositionDots = DotCoordinator::BuildLayout(kit, root, {0.5f, 1.0f}, {0.0f, -top - 216.0f}, false)
                              .SelfRef<DotCoordinator>();
    shop.m_RowArrows = BoatRowButton::BuildPair(kit, root, shop, 1180.0f);
    shop.m_BrandText = LayoutKit::TextRefOf(brand);
    shop.m_NameText = LayoutKit::TextRefOf(name);

    // What a filter that leaves no boat takes away: the card under the boat and the price block.
    GameObject& boatBlock = LayoutKit::Stretch(kit.Node(root, "BoatBlock"));
    // The card under the boat: two tabs, the particulars or the description.
    GameObject& card = kit.Card(boatBlock, "InfoCard", {0.5f, 0.0f}, {0.0f, 560.0f},
                                {Style::CARD_WIDTH, 400.0f}, Style::PANEL.WithAlpha(0.97f));
    GameObject& tabs = kit.PlacedNode(card, "Tabs", {0.5f, 1.0f}, {0.0f, -72.0f}, {920.0f, 112.0f});
    // One button covers the whole strip; the two tabs made below are only faces and labels,
    // without a button of their own.
    kit.Button<DescriptionButton>(tabs, shop, Style::SURFACE_SOFT, 56.0f, false);
    auto& description = card.AddComponent<BoatShopDescriptionVisual>();
    // Returns the face's image, since the description component needs it to colour the selected
    // tab.
    const auto tab = [&](const std::string& key, float x) -> Engine::UI::Image&
    {
        GameObject& face = kit.PlacedNode(tabs, "Tab", {0.5f, 0.5f}, {x, 0.0f}, {448.0f, 96.0f});
        auto& image = LayoutKit::Panel(face, Style::SURFACE, 48.0f, false, false);
        kit.TextNode(face, "Label", key, Style::BODY_BOLD.Sized(36.0f), Style::INK, {0.5f, 0.5f},
                     {0.0f, 0.0f}, {420.0f, 80.0f});
        return image;
    };
    description.m_DetailIcon = tab("BoatShop_Details", -228.0f).SelfRef<Engine::UI::Graphic>();
    description.m_DescriptionIcon = tab("BoatShop_Description", 228.0f).SelfRef<Engine::UI::Graphic>();
    description.m_SelectColor = Style::INK_ON_DARK;
    description.m_NoSelectColor = Style::SURFACE_SOFT;

    // The tab strip ends 72 + 56 = 128 below the top of the card, so the inset of 144 keeps the
    // content 16 clear of it. The description below uses the same inset.
    GameObject& detail = LayoutKit::Stretch(kit.Node(card, "Detail"), {32.0f, 24.0f}, {32.0f, 144.0f});
    // Makes an icon, a caption and an empty value, and returns the value's node so that the canvas
    // can fill it for each boat.
    const auto fact = [&](const std::string& icon, const std::string& key, float x) -> GameObject&
    {
        GameObject& cell = kit.PlacedNode(detail, "Fact", {0.5f, 0.5f}, {x, 0.0f}, {448.0f, 200.0f});
        kit.Badge(cell, icon, {0.0f, 0.5f}, {64.0f, 0.0f}, 104.0f, 60.0f);
        kit.TextNode(cell, "Caption", key, Style::CAPTION, Style::INK_SOFT, {0.0f, 0.5f}, {280.0f, 36.0f},
                     {320.0f, 48.0f}, TextAlignment::Left);
        return kit.TextNode(cell, "Value", "", Style::BODY_BOLD.Sized(42.0f), Style::INK, {0.0f, 0.5f},
                            {280.0f, -20.0f}, {320.0f, 64.0f}, TextAlignment::Left);
    };
    shop.m_TypeText = LayoutKit::TextRefOf(fact("mdi-ferry", "BoatShop_Hull", -228.0f));
    shop.m_SizeText = LayoutKit::TextRefOf(fact("mdi-ruler", "BoatShop_Length", 228.0f));
    GameObject& descriptionRoot =
        LayoutKit::Stretch(kit.Node(card, "Description"), {48.0f, 24.0f}, {48.0f, 144.0f});
    GameObject& descriptionText = kit.TextNode(descriptionRoot, "Text", "", Style::BODY.Sized(38.0f),
                                               Style::INK, {0.5f, 0.5f}, {0.0f, 0.0f}, {888.0f, 220.0f});
    shop.m_DescriptionText = LayoutKit::TextRefOf(descriptionText);
    description.m_DetailRoot = detail.SelfRef();
    description.m_DescriptionRoot = descriptionRoot.SelfRef();
    // The card starts on the particulars; the description shares their place, so one of the two
    // has to be off.
    descriptionRoot.SetActive(false);
    shop.m_BoatShopDescriptionVisual = description.SelfRef<BoatShopDescriptionVisual>();

    // The price block: one buy button per currency; the owned mark takes its place once bought.
    auto& buy = root.AddComponent<BoatShopBuyCoordinator>();
    GameObject& prices = LayoutKit::Stretch(kit.Node(boatBlock, "Prices"));
    // The buy buttons and the owned mark are separate children of one node, so each can be scaled
    // without touching the other.
    GameObject& buyBlock =
        kit.PlacedNode(prices, "BuyBlock", {0.5f, 0.0f}, {0.0f, 200.0f}, {Style::CARD_WIDTH, 224.0f});
    buy.m_SoftText = LayoutKit::TextRefOf(PriceButton<SoftBuyButton>(kit, shop, buyBlock, -248.0f));
    buy.m_HardText = LayoutKit::TextRefOf(PriceButton<HardBuyButton>(kit, shop, buyBlock, 248.0f));
    // Why a purchase was refused, on a chip of its own so it reads over the sea.
    GameObject& chip = kit.PlacedNode(buyBlock, "Message", {0.5f, 1.0f}, {0.0f, -4.0f}, {720.0f, 64.0f});
    LayoutKit::Panel(chip, Style::WARNING, 32.0f, false, false);
    GameObject& message = kit.TextNode(chip, "Text", "", Style::BODY_BOLD.Sized(32.0f), Style::INK_ON_DARK,
                                       {0.5f, 0.5f}, {0.0f, 0.0f}, {688.0f, 56.0f});
    buy.m_MessageText = LayoutKit::TextRefOf(message);
    buy.m_MessageRoot = chip.SelfRef();
    // Hidden until ShowMessage gets a text. As a child of the buy block, the chip also shrinks
    // away with it once the boat is owned.
    chip.SetActive(false);
    // Starts at full scale, as the coordinator's lock field starts true.
    buy.m_BuyScaleAnimation = SwapAnimation(buyBlock, true).SelfRef<Tools::ScaleAnimation>();

    GameObject& owned =
        kit.Card(prices, "Owned", {0.5f, 0.0f}, {0.0f, 184.0f}, {840.0f, 160.0f}, Style::SURFACE, 80.0f);
    kit.Badge(owned, "mdi-check-circle", {0.0f, 0.5f}, {96.0f, 0.0f}, 112.0f, 80.0f);
    kit.TextNode(owned, "Label", "BoatShop_Owned", Style::HEADING.Sized(48.0f), Style::INK, {0.5f, 0.5f},
                 {56.0f, 0.0f}, {600.0f, 96.0f});
    // Starts at scale 0 and grows when the boat becomes owned.
    buy.m_UnlockedScaleAnimation = SwapAnimation(owned, false).SelfRef<Tools::ScaleAnimation>();
    // The root is the block that holds both the info card and the prices, so an empty filter
    // result takes away the particulars, the buy buttons and the owned mark in one step.
    buy.m_PriceRoot = boatBlock.SelfRef();

    // Has the place and size of the info card, which is switched off while this one is shown.
    GameObject& empty = kit.Card(root, "Empty", {0.5f, 0.0f}, {0.0f, 560.0f}, {Style::CARD_WIDTH, 400.0f},
                                 Style::PANEL.WithAlpha(0.97f));
    kit.Badge(empty, "mdi-filter-remove-outline", {0.5f, 1.0f}, {0.0f, -104.0f}, 128.0f, 80.0f,
              Style::WARNING.WithAlpha(0.2f), Style::WARNING);
    kit.TextNode(empty, "Title", "BoatShop_NoBoat", Style::HEADING.Sized(48.0f), Style::INK, {0.5f, 0.5f},
                 {0.0f, -20.0f}, {900.0f, 72.0f});
    kit.TextNode(empty, "Hint", "BoatShop_NoBoatHint", Style::BODY.Sized(36.0f), Style::INK_SOFT,
                 {0.5f, 0.0f}, {0.0f, 88.0f}, {880.0f, 112.0f});
    // Off to begin with, in line with the coordinator's empty flag, until ManageEmpty reports a
    // filter without boats.
    empty.SetActive(false);
    buy.m_EmptyRoot = empty.SelfRef();
    shop.m_BoatShopBuyCoordinator = buy.SelfRef<BoatShopBuyCoordinator>();

    BuildFilterPanel(kit, shop, root);
}

} // namespace Brelto::Tidewake::Interfaces
