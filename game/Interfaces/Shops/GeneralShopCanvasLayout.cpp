/*
 * Builds the node tree of the general shop screen from the sections in the library. BuildLayout
 * walks the sections with a running cursor y, creates a title and one slot per item, and picks the
 * slot builder by the kind of section. Texts and pictures that depend on an item are left empty
 * here and are filled when the slots are initialised. The builders wire the created nodes into the
 * fields of the slot components, and the finished list is moved into a scroll view once its height
 * is known.
 */
#include "engine/UI/ScrollRect.h"
#include "game/Content/GeneralShopBoatScriptableObject.h"
#include "game/Content/GeneralShopElementScriptableObject.h"
#include "game/Content/GeneralShopGeographicalZoneScriptableObject.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Shops/GeneralShopBoatElement.h"
#include "game/Interfaces/Shops/GeneralShopButton.h"
#include "game/Interfaces/Shops/GeneralShopCanvas.h"
#include "game/Interfaces/Shops/GeneralShopDefaultElement.h"
#include "game/Interfaces/Shops/GeneralShopElementButtons.h"
#include "game/Interfaces/Shops/GeneralShopElementTitle.h"
#include "game/Interfaces/Shops/GeneralShopGeographicalZoneElement.h"
#include "game/Interfaces/Shops/GeneralShopGeographicalZoneRequirementArea.h"
#include "game/Interfaces/Shops/GeneralShopGeographicalZoneRequirementJourney.h"
#include "game/Interfaces/Shops/GeneralShopScrollElements.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using Engine::GameObject;
using Engine::UI::TextAlignment;

constexpr float CONTENT_WIDTH = Style::CARD_WIDTH;
constexpr float GAP = Style::LIST_GAP;
// The slot builders below place their parts by fixed offsets that fit these heights, so a change
// here needs a look at those offsets as well.
constexpr float CARD_HEIGHT = 420.0f;
constexpr float ZONE_HEIGHT = 248.0f;
constexpr float SECTION_HEADER = 152.0f;
constexpr int COLUMNS = 3;

// The node must already carry an Image, since the component is used without a null check; the
// callers pass nodes made by kit.Icon.
Engine::Ref<Engine::UI::Image> ImageRef(GameObject& node)
{
    return node.GetComponent<Engine::UI::Image>()->SelfRef<Engine::UI::Image>();
}

// The button face of a slot, with its item picture and title.
template <typename SlotT>
SlotT& Slot(LayoutKit& kit, GeneralShopCanvas& shop, GameObject& node, float iconY, float iconSize,
            float titleY, float titleWidth)
{
    // The button sits on the slot's own node, so the whole card takes the tap.
    auto& button = kit.Button<GeneralShopButton>(node, shop, Style::SURFACE, Style::RADIUS);
    auto& slot = node.AddComponent<SlotT>();
    slot.m_GeneralShopButton = button.SelfRef<GeneralShopButton>();
    // Picture and title hang from the top edge of the card, so a more negative y is lower. The
    // empty sprite name is replaced in GeneralShopElement::ManageVisual.
    GameObject& icon = kit.Icon(node, "", Style::INK_ON_DARK, {0.5f, 1.0f}, {0.0f, iconY}, iconSize);
    slot.m_Image = ImageRef(icon);
    GameObject& title = kit.TextNode(node, "Title", "", Style::BODY_BOLD.Sized(32.0f), Style::INK,
                                     {0.5f, 1.0f}, {0.0f, titleY}, {titleWidth, 88.0f});
    slot.m_TitleText = LayoutKit::TextRefOf(title);
    return slot;
}

GeneralShopElement& PackSlot(LayoutKit& kit, GeneralShopCanvas& shop, GameObject& node)
{
    // From the top of a 420 high card the parts stack without overlap: picture 36 to 156, quantity
    // 164 to 228, title 230 to 318. The price chip is tied to the bottom edge and covers 20 to 92
    // above it, which is 328 to 400 from the top.
    auto& slot = Slot<GeneralShopDefaultElement>(kit, shop, node, -96.0f, 120.0f, -274.0f, 280.0f);
    GameObject& quantity = kit.TextNode(node, "Quantity", "", Style::NUMBER.Sized(44.0f), Style::INK,
                                        {0.5f, 1.0f}, {0.0f, -196.0f}, {288.0f, 64.0f});
    slot.m_QuantityText = LayoutKit::TextRefOf(quantity);
    GameObject& chip = kit.PlacedNode(node, "Price", {0.5f, 0.0f}, {0.0f, 56.0f}, {256.0f, 72.0f});
    LayoutKit::Panel(chip, Style::SURFACE_SOFT, 36.0f, false, false);
    GameObject& price = kit.TextNode(chip, "Text", "", Style::NUMBER.Sized(36.0f), Style::INK, {0.5f, 0.5f},
                                     {0.0f, 0.0f}, {240.0f, 64.0f});
    slot.m_PriceText = LayoutKit::TextRefOf(price);
    return slot;
}

GeneralShopElement& BoatSlot(LayoutKit& kit, GeneralShopCanvas& shop, GameObject& node)
{
    // A boat has no quantity line, so its picture is larger (40 to 184 from the top) and the title
    // moves up to 192 to 280.
    auto& slot = Slot<GeneralShopBoatElement>(kit, shop, node, -112.0f, 144.0f, -236.0f, 280.0f);
    GameObject& offer = kit.PlacedNode(node, "Offer", {0.5f, 0.0f}, {0.0f, 56.0f}, {256.0f, 72.0f});
    LayoutKit::Panel(offer, Style::SURFACE_SOFT, 36.0f, false, false);
    GameObject& price = kit.TextNode(offer, "Text", "", Style::NUMBER.Sized(36.0f), Style::INK, {0.5f, 0.5f},
                                     {0.0f, 0.0f}, {240.0f, 64.0f});
    slot.m_PriceText = LayoutKit::TextRefOf(price);
    // The owned mark takes exactly the place of the offer. GeneralShopBoatElement::ManageVisual
    // turns one on and the other off, so both must stay wired to the slot below.
    GameObject& owned = kit.PlacedNode(node, "Owned", {0.5f, 0.0f}, {0.0f, 56.0f}, {256.0f, 72.0f});
    LayoutKit::Panel(owned, Style::HIGHLIGHT.WithAlpha(0.25f), 36.0f, false, false);
    kit.Icon(owned, "mdi-check-circle", Style::ACCENT, {0.0f, 0.5f}, {40.0f, 0.0f}, 44.0f);
    kit.TextNode(owned, "Text", "GeneralShop_Owned", Style::BODY_BOLD.Sized(30.0f), Style::ACCENT,
                 {0.5f, 0.5f}, {20.0f, 0.0f}, {180.0f, 64.0f});
    slot.m_OfferVisual = offer.SelfRef();
    slot.m_CheckVisual = owned.SelfRef();
    return slot;
}

// A requirement row of a zone: the met mark or the unmet mark, and its text.
GameObject& RequirementRow(LayoutKit& kit, GameObject& node, float y, Engine::Ref<GameObject>& on,
                           Engine::Ref<GameObject>& off)
{
    // Both marks are created on the same spot and handed back through the reference parameters;
    // the requirement component that owns the references has to show one of them at a time.
    on = kit.Icon(node, "mdi-check-circle", Style::ACCENT, {0.0f, 0.5f}, {232.0f, y}, 44.0f).SelfRef();
    off = kit.Icon(node, "mdi-close-circle", Style::WARNING, {0.0f, 0.5f}, {232.0f, y}, 44.0f).SelfRef();
    // The position is the centre of the text box: 472 less half of the 400 width puts its left
    // edge at 272, clear of the 44 wide mark centred on 232, which ends at 254.
    return kit.TextNode(node, "Requirement", "", Style::BODY_MEDIUM.Sized(32.0f), Style::INK_SOFT,
                        {0.0f, 0.5f}, {272.0f + 200.0f, y}, {400.0f, 52.0f}, TextAlignment::Left);
}

GeneralShopElement& ZoneSlot(LayoutKit& kit, GeneralShopCanvas& shop, GameObject& node)
{
    // A zone is a full-width row instead of a card, so it does not go through Slot, but it fills
    // the same button, picture and title fields that the base slot works with.
    auto& button = kit.Button<GeneralShopButton>(node, shop, Style::SURFACE, Style::RADIUS);
    auto& slot = node.AddComponent<GeneralShopGeographicalZoneElement>();
    slot.m_GeneralShopButton = button.SelfRef<GeneralShopButton>();
    GameObject& disc = kit.PlacedNode(node, "Flag", {0.0f, 0.5f}, {112.0f, 0.0f}, {152.0f, 152.0f});
    LayoutKit::Panel(disc, Style::SURFACE_SOFT, 76.0f, false, false);
    slot.m_Image = ImageRef(kit.Icon(disc, "", Style::INK_ON_DARK, {0.5f, 0.5f}, {0.0f, 0.0f}, 96.0f));
    // The left edge of the title is 466 - 250 = 216, to the right of the flag disc, which spans 36
    // to 188.
    GameObject& title = kit.TextNode(node, "Title", "", Style::HEADING.Sized(44.0f), Style::INK, {0.0f, 0.5f},
                                     {216.0f + 250.0f, 64.0f}, {500.0f, 72.0f}, TextAlignment::Left);
    slot.m_TitleText = LayoutKit::TextRefOf(title);

    auto& journey = node.AddComponent<GeneralShopGeographicalZoneRequirementJourney>();
    // One call fills three fields of the component: the two marks through the references and the
    // text through the return value. The component is therefore added before its row is built.
    journey.m_LocalizationRequirementJourney =
        LayoutKit::TextRefOf(RequirementRow(kit, node, -4.0f, journey.m_IsOn, journey.m_IsOff));
    auto& area = node.AddComponent<GeneralShopGeographicalZoneRequirementArea>();
    area.m_LocalizationRequirementArea =
        LayoutKit::TextRefOf(RequirementRow(kit, node, -64.0f, area.m_IsOn, area.m_IsOff));
    // The area's tick says whether it is open; the zone's own state is the mark at the right, so the row
    // writes no status word beside them ("Locked" twice side by side).
    slot.m_GeneralShopGeographicalZoneRequirementJourney =
        journey.SelfRef<GeneralShopGeographicalZoneRequirementJourney>();
    slot.m_GeneralShopGeographicalZoneRequirementArea =
        area.SelfRef<GeneralShopGeographicalZoneRequirementArea>();

    // The state mark at the right: one of four.
    const glm::vec2 mark{-120.0f, 0.0f};
    // The four marks share one centre, 120 in from the right edge; at a width of 176 that leaves
    // 32 free beside them. They overlap completely, so the zone element must keep just one
    // visible.
    GameObject& lock = kit.PlacedNode(node, "Locked", {1.0f, 0.5f}, mark, {176.0f, 176.0f});
    kit.Badge(lock, "mdi-lock", {0.5f, 0.5f}, {0.0f, 24.0f}, 104.0f, 60.0f, Style::TRACK, Style::INK_SOFT);
    kit.TextNode(lock, "Text", "GeneralShop_ZoneLocked", Style::CAPTION.Sized(28.0f), Style::INK_SOFT,
                 {0.5f, 0.0f}, {0.0f, 16.0f}, {176.0f, 40.0f});
    GameObject& granted = kit.PlacedNode(node, "Granted", {1.0f, 0.5f}, mark, {176.0f, 176.0f});
    kit.Badge(granted, "mdi-check-circle", {0.5f, 0.5f}, {0.0f, 24.0f}, 104.0f, 64.0f);
    kit.TextNode(granted, "Text", "GeneralShop_ZoneGranted", Style::CAPTION.Sized(28.0f), Style::ACCENT,
                 {0.5f, 0.0f}, {0.0f, 16.0f}, {176.0f, 40.0f});
    GameObject& soon = kit.PlacedNode(node, "ComingSoon", {1.0f, 0.5f}, mark, {176.0f, 176.0f});
    kit.Badge(soon, "mdi-timer-sand", {0.5f, 0.5f}, {0.0f, 24.0f}, 104.0f, 60.0f, Style::PANEL_LOW,
              Style::INK_SOFT);
    kit.TextNode(soon, "Text", "GeneralShop_ComingSoon", Style::CAPTION.Sized(28.0f), Style::INK_SOFT,
                 {0.5f, 0.0f}, {0.0f, 16.0f}, {176.0f, 40.0f});
    GameObject& open = kit.PlacedNode(node, "Open", {1.0f, 0.5f}, mark, {176.0f, 88.0f});
    LayoutKit::Panel(open, Style::ACCENT, 44.0f, true, false);
    kit.TextNode(open, "Text", "GeneralShop_ZoneOpen", Style::BODY_BOLD.Sized(32.0f), Style::INK_ON_DARK,
                 {0.5f, 0.5f}, {0.0f, 0.0f}, {168.0f, 64.0f});
    slot.m_LockVisual = lock.SelfRef();
    slot.m_CheckVisual = granted.SelfRef();
    slot.m_ComingSoonVisual = soon.SelfRef();
    slot.m_OpenVisual = open.SelfRef();
    return slot;
}

// Decides which builder makes the slots of a section and whether they are laid out as rows or as a
// grid.
enum class SectionKind
{
    Packs,
    Boats,
    Zones,
};

// Zones are recognised by the section itself, boats by their items. One item that is no boat turns
// the whole section into Packs, whose slots can still price a boat through PriceText. An empty
// section counts as Boats, which has no effect because no slot is built for it.
SectionKind KindOf(const GeneralShopElementScriptableObject& section)
{
    if (section.IsGeographicalZone())
    {
        return SectionKind::Zones;
    }
    const bool boats = std::all_of(
        section.m_GeneralShopElements.begin(), section.m_GeneralShopElements.end(),
        [](const auto& item) { return dynamic_cast<const GeneralShopBoatScriptableObject*>(item.get()); });
    return boats ? SectionKind::Boats : SectionKind::Packs;
}
} // namespace

void GeneralShopCanvas::BuildLayout(LayoutKit& kit)
{
    auto& shop = kit.Screen<GeneralShopCanvas>(Data::CanvasType::GeneralShop, "GeneralShopCanvas");
    GameObject& root = LayoutKit::Root(shop);
    auto& background = LayoutKit::Panel(LayoutKit::Stretch(kit.Node(root, "Background")), Style::PANEL);
    background.m_UseGradient = true;
    background.m_GradientColor = Style::PANEL_LOW;
    const float top = Style::STATUS_BAR + Style::HEADER_HEIGHT;
    kit.BackButton(shop, Data::CanvasType::Null);
    kit.TextNode(root, "Title", "GeneralShop_Title", Style::TITLE, Style::INK, {0.5f, 1.0f},
                 {0.0f, -(top + 88.0f)}, {600.0f, 112.0f});

    const auto* library = Game::LibraryManager::Instance();
    // Without a library the screen is still built, with an empty list of sections.
    const auto sections = library != nullptr
                              ? library->m_GeneralShopElements
                              : std::vector<std::shared_ptr<const GeneralShopElementScriptableObject>>{};
    // The list starts 184 below the header. The title box ends at 88 + 56 = 144, so 40 stay free
    // between them.
    GameObject& view = LayoutKit::Stretch(kit.Node(root, "ScrollView"), {0.0f, 0.0f}, {0.0f, top + 184.0f});
    auto& elements = root.AddComponent<GeneralShopScrollElements>();
    elements.m_GeneralShopElements = sections;

    // Content first, to know its height; the scroll view is set up once it is laid out.
    GameObject& holder = LayoutKit::Stretch(kit.Node(view, "Holder"));
    // y is the top edge of the next free space, measured down from the top of the list and so
    // negative. It is never reset between sections, because each section's block is stretched over
    // the same holder.
    float y = -16.0f;
    // Three columns have two gaps between them, so the cards take the content width less two gaps,
    // divided by three.
    const float cardWidth =
        (CONTENT_WIDTH - GAP * static_cast<float>(COLUMNS - 1)) / static_cast<float>(COLUMNS);
    for (const auto& section : sections)
    {
        GameObject& block = LayoutKit::Stretch(kit.Node(holder, "Section"));
        auto& title = block.AddComponent<GeneralShopElementTitle>();
        title.m_LocalizationTitle = LayoutKit::TextRefOf(
            kit.TextNode(block, "Title", "", Style::HEADING.Sized(52.0f), Style::INK, {0.5f, 1.0f},
                         {0.0f, y - 40.0f}, {CONTENT_WIDTH, 72.0f}, TextAlignment::Left));
        title.m_LocalizationSubTitle = LayoutKit::TextRefOf(
            kit.TextNode(block, "Subtitle", "", Style::BODY.Sized(34.0f), Style::INK_SOFT, {0.5f, 1.0f},
                         {0.0f, y - 100.0f}, {CONTENT_WIDTH, 52.0f}, TextAlignment::Left));
        // The header reserves 152: the title covers 4 to 76 below y and the subtitle 74 to 126,
        // leaving 26 before the first slot.
        y -= SECTION_HEADER;
        auto& buttons = block.AddComponent<GeneralShopElementButtons>();
        const SectionKind kind = KindOf(*section);
        buttons.m_IsGeographicalZone = kind == SectionKind::Zones;
        const int count = static_cast<int>(section->m_GeneralShopElements.size());
        for (int j = 0; j < count; ++j)
        {
            GeneralShopElement* slot = nullptr;
            if (kind == SectionKind::Zones)
            {
                GameObject& node =
                    kit.PlacedNode(block, "ZoneSlot", {0.5f, 1.0f}, {0.0f, y - ZONE_HEIGHT * 0.5f},
                                   {CONTENT_WIDTH, ZONE_HEIGHT});
                slot = &ZoneSlot(kit, shop, node);
                // Each zone takes a row of its own, so the cursor moves on after every item.
                y -= ZONE_HEIGHT + GAP;
            }
            else
            {
                const int column = j % COLUMNS;
                // Centre of the column, measured from the middle of the list. Column 0 lies at
                // half a card from the left edge, column 1 works out at exactly 0, and column 2
                // mirrors column 0.
                const float x =
                    -CONTENT_WIDTH * 0.5f + cardWidth * 0.5f + static_cast<float>(column) * (cardWidth + GAP);
                GameObject& node = kit.PlacedNode(block, "Slot", {0.5f, 1.0f}, {x, y - CARD_HEIGHT * 0.5f},
                                                  {cardWidth, CARD_HEIGHT});
                slot = kind == SectionKind::Boats ? &BoatSlot(kit, shop, node) : &PackSlot(kit, shop, node);
                // The cursor drops once per row: after the third column, or after the last item
                // when the row is not full. Four items drop it after j = 2 and j = 3, giving two
                // rows; three items meet both conditions at j = 2 but drop it only once.
                if (column == COLUMNS - 1 || j == count - 1)
                {
                    y -= CARD_HEIGHT + GAP;
                }
            }
            // Slots are added in item order, because GeneralShopElementButtons::Initialization
            // pairs item j with slot j.
            buttons.m_GeneralShopElement.push_back(slot->SelfRef<GeneralShopElement>());
        }
        y -= 32.0f;
        // One title and one slot group are added per section, so entry i in both lists belongs to
        // section i of m_GeneralShopElements.
        elements.m_GeneralShopElementTitles.push_back(title.SelfRef<GeneralShopElementTitle>());
        elements.m_GeneralShopElementButtons.push_back(buttons.SelfRef<GeneralShopElementButtons>());
    }
    // -y is the depth used so far, and 96 is added as room below the last section. One section
    // with a single zone ends at -(16 + 152 + 248 + GAP + 32), so the content is 544 + GAP high.
    auto parts = kit.ScrollView(view, -y + 96.0f, 0.0f);
    auto& holderRect = LayoutKit::Rect(holder);
    // The holder was built under the view and moves into the scrolled content only now; it is
    // stretched again so that it fits its new parent.
    holder.GetTransform().SetParent(&parts.m_Content->GetTransform());
    holderRect.Stretch();
    parts.m_Scroll->m_Vertical = true;
    elements.m_Content = parts.m_Scroll->SelfRef<Engine::UI::ScrollRect>();
    shop.m_GeneralShopScrollElements = elements.SelfRef<GeneralShopScrollElements>();
}

} // namespace Brelto::Tidewake::Interfaces
