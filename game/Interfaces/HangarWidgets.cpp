/*
 * Assembles the hangar's shared widgets from a few small steps: a node is created, placed or
 * stretched in its parent, then given a panel, label or icon. The larger builders chain these
 * steps and store references to the changing parts in a controller, button or notice component,
 * which they return. Texts built with an empty key are left for later code to write. The functions
 * keep no state between calls; what they build lives in the scene under the given parent.
 */
#include "game/Interfaces/HangarWidgets.h"

#include "engine/Core/Transform.h"
#include "engine/UI/Shadow.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/ScrollRect.h"
#include "game/Interfaces/CloseButton.h"
#include "game/Interfaces/Gauge.h"
#include "game/Interfaces/GaugeImprovement.h"
#include "game/Interfaces/GaugeImprovementController.h"
#include "game/Interfaces/GaugeWear.h"
#include "game/Interfaces/GaugeWearController.h"
#include "game/Interfaces/PurchaseNotice.h"
#include "game/Interfaces/SectionButton.h"
#include "game/Interfaces/UITextTarget.h"
#include "game/Tools/LocalizationManager.h"
#include "game/Tools/LocalizationSpecificWord.h"

namespace Brelto::Tidewake::Interfaces
{

// The rect transform is added here because placing and stretching fetch it without a null check,
// so a node passed to them must already have one.
Engine::GameObject& HangarWidgets::Node(Engine::GameObject& parent, const std::string& name)
{
    Engine::GameObject& node = parent.GetScene().CreateGameObject(name, &parent);
    node.AddComponent<Engine::UI::RectTransform>();
    return node;
}

// Both anchors are set to the same point, so `size` is the node's real size whatever the parent's,
// and `offset` is measured from that point. The pivot is left alone; the builders below treat the
// offset as the node's centre.
Engine::GameObject& HangarWidgets::Place(Engine::GameObject& node, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size)
{
    auto& rect = *node.GetComponent<Engine::UI::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.m_AnchoredPosition = offset;
    rect.m_SizeDelta = size;
    return node;
}

Engine::GameObject& HangarWidgets::Stretch(Engine::GameObject& node, glm::vec2 insetMin, glm::vec2 insetMax)
{
    node.GetComponent<Engine::UI::RectTransform>()->Stretch(insetMin, insetMax);
    return node;
}

// The raycast flag decides whether the panel takes presses itself or lets them pass to what lies
// behind it.
Engine::UI::Image& HangarWidgets::Panel(Engine::GameObject& node, Engine::Color color, float radius, bool shadow,
                                        bool raycast)
{
    auto& image = node.AddComponent<Engine::UI::Image>();
    image.m_Color = color;
    image.m_CornerRadius = radius;
    image.m_RaycastTarget = raycast;
    if (shadow)
    {
        node.AddComponent<Engine::UI::Shadow>();
    }
    return image;
}

Engine::UI::Text& HangarWidgets::Label(Engine::GameObject& parent, const std::string& key, const std::string& material,
                                       float size, Engine::Color color, glm::vec2 anchor, glm::vec2 offset,
                                       glm::vec2 box, Engine::UI::TextAlignment alignment)
{
    // The key also names the node; a text without a key is named "Text".
    Engine::GameObject& node = Place(Node(parent, key.empty() ? "Text" : key), anchor, offset, box);
    auto& text = node.AddComponent<Engine::UI::Text>();
    text.m_FontMaterial = material;
    text.m_FontSize = size;
    text.m_Color = color;
    text.m_Alignment = alignment;
    // The label stays out of hit tests, so it does not take a press meant for the card or button
    // under it.
    text.m_RaycastTarget = false;
    // With a key, a localized word is attached and linked to the text through a target component,
    // which is given before the key. An empty key adds neither, so nothing here competes with the
    // code that writes the text at run time.
    if (!key.empty())
    {
        auto& target = node.AddComponent<UITextTarget>();
        target.m_Text = text.SelfRef<Engine::UI::Text>();
        auto& word = node.AddComponent<Tools::LocalizationSpecificWord>();
        word.SetLocalizedText(target.SelfRef<UITextTarget>());
        word.Initialization(key);
    }
    return text;
}

Engine::UI::Image& HangarWidgets::Icon(Engine::GameObject& parent, const std::string& sprite, Engine::Color color,
                                       glm::vec2 anchor, glm::vec2 offset, float size)
{
    Engine::GameObject& node = Place(Node(parent, "Icon"), anchor, offset, {size, size});
    auto& image = node.AddComponent<Engine::UI::Image>();
    image.m_Sprite = sprite;
    image.m_Color = color;
    image.m_RaycastTarget = false;
    return image;
}

// Returns the fill, not the track, since the fill is what a gauge scales. The radius of half the
// height gives both of them round ends.
Engine::GameObject& HangarWidgets::Bar(Engine::GameObject& parent, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size,
                                       Engine::Color track, Engine::Color fill)
{
    Engine::GameObject& trackNode = Place(Node(parent, "BarTrack"), anchor, offset, size);
    Panel(trackNode, track, size.y * 0.5f);
    Engine::GameObject& bar = Stretch(Node(trackNode, "Bar"));
    // The pivot at the left middle keeps the left edge still while x is scaled: at 0.25 the fill
    // covers the first quarter of the track. A centred pivot would shrink it from both ends.
    bar.GetComponent<Engine::UI::RectTransform>()->m_Pivot = {0.0f, 0.5f};
    Panel(bar, fill, size.y * 0.5f);
    return bar;
}

Engine::Color HangarWidgets::PriceColor(bool enough, bool hard)
{
    // The balance is tested first, so a price that is too high is grey in either currency.
    if (!enough)
    {
        return GREY;
    }
    return hard ? Engine::Color::FromHex(0x1E9BD7) : Engine::Color::FromHex(0xC98A00);
}

std::string HangarWidgets::CoinText(long long value)
{
    // The coin is a sprite tag inside the string, so the text that shows it must read rich text;
    // otherwise the tag would appear as letters.
    return Tools::LocalizationManager::FormatBigNumber(value) + " <sprite name=\"Coin\">";
}

std::string HangarWidgets::DiamondText(long long value)
{
    return Tools::LocalizationManager::FormatBigNumber(value) + " <sprite name=\"Diamond\">";
}

Engine::GameObject& HangarWidgets::ScreenBase(BaseInterface& screen, const std::string& titleKey, bool opaque)
{
    Engine::GameObject& root = *screen.m_Root.Get();
    if (opaque)
    {
        // The background is created before the title so that it lies behind it, and it is a
        // raycast target so that presses on empty sand stop here.
        auto& background = Panel(Stretch(Node(root, "Background")), SAND, 0.0f, false, true);
        background.m_UseGradient = true;
        background.m_GradientColor = Engine::Color::FromHex(0xE9DDC2);
    }
    if (!titleKey.empty())
    {
        // The title is centred 88 below the header; with a height of 120 its box starts 28 below
        // it.
        Label(root, titleKey, "Title", 72.0f, DEEP_SEA, {0.5f, 1.0f}, {0.0f, -TOP - 88.0f}, {720.0f, 120.0f});
    }
    return root;
}

PurchaseNotice& HangarWidgets::Notice(BaseInterface& screen)
{
    Engine::GameObject& root = *screen.m_Root.Get();
    Engine::GameObject& toast = Place(Node(root, "Notice"), {0.5f, 0.0f}, {0.0f, 260.0f}, {900.0f, 128.0f});
    Panel(toast, DEEP_SEA.WithAlpha(0.92f), 64.0f, true);
    Icon(toast, "mdi-alert-circle", CORAL, {0.0f, 0.5f}, {76.0f, 0.0f}, 64.0f);
    // The box is shifted 40 to the right to clear the icon: in the 900 wide toast the icon spans
    // 44 to 108 and the text 130 to 850.
    auto& text = Label(toast, "", "BodyBold", 38.0f, FOAM, {0.5f, 0.5f}, {40.0f, 0.0f}, {720.0f, 112.0f});
    // A long message shrinks from 38 down to 28 to stay in its box.
    text.m_AutoSize = true;
    text.m_FontSizeMin = 28.0f;
    text.m_FontSizeMax = 38.0f;
    // The component sits on the screen's root and not on the toast, so switching the toast off
    // does not switch off the notice that has to show it.
    auto& notice = root.AddComponent<PurchaseNotice>();
    notice.m_Root = toast.SelfRef();
    notice.m_Text = text.SelfRef<Engine::UI::Text>();
    // The toast starts hidden, after the notice has its references to it.
    toast.SetActive(false);
    return notice;
}

// The returned pointers follow the order of the table below: structure, acastillage, engine,
// accessory. They point to components on the new nodes, so they are valid only as long as those
// nodes are.
std::vector<SectionButton*> HangarWidgets::SectionGrid(Engine::GameObject& parent, BaseInterface& owner, float top)
{
    struct Card
    {
        Data::SectionType m_Type;
        const char* m_Key;
        const char* m_Icon;
    };
    const Card cards[] = {
        {Data::SectionType::Structure, "Section_Structure", "mdi-ferry"},
        {Data::SectionType::Acastillage, "Section_Acastillage", "mdi-flag-triangle"},
        {Data::SectionType::Engine, "Section_Engine", "mdi-engine"},
        {Data::SectionType::Accessory, "Section_Accessory", "mdi-compass"},
    };
    std::vector<SectionButton*> buttons;
    for (int i = 0; i < 4; ++i)
    {
        // The remainder of `i` picks the column and the integer division picks the row. For i = 3
        // that gives x = 248 and y = -top - 496. Cards of 472 x 312 then stand 24 apart in both
        // directions.
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * 248.0f;
        const float y = -top - 160.0f - 336.0f * static_cast<float>(i / 2);
        Engine::GameObject& node = Place(Node(parent, "SectionCard"), {0.5f, 1.0f}, {x, y}, {472.0f, 312.0f});
        auto& button = Button<SectionButton>(node, &owner, FOAM, RADIUS);
        button.m_SectionType = cards[i].m_Type;
        Engine::GameObject& badge = Place(Node(node, "Badge"), {0.5f, 1.0f}, {0.0f, -92.0f}, {128.0f, 128.0f});
        Panel(badge, LAGOON.WithAlpha(0.25f), 64.0f);
        Icon(badge, cards[i].m_Icon, SEA, {0.5f, 0.5f}, {0.0f, 0.0f}, 76.0f);
        Label(node, cards[i].m_Key, "BodyBold", 40.0f, DEEP_SEA, {0.5f, 1.0f}, {0.0f, -196.0f}, {440.0f, 64.0f});
        // The maintenance and improvement counts take the same spot, centred 52 above the card's
        // bottom, so they would overlap if shown together. Each has its own root, which lets the
        // button switch a whole group.
        Engine::GameObject& maintenance = Place(Node(node, "MaintenanceCount"), {0.5f, 0.0f}, {0.0f, 52.0f},
                                                {440.0f, 64.0f});
        // Destroyed is on the left and worn on the right; boxes of 170 centred at -90 and 90 leave
        // 10 between them.
        auto& destroyed = Label(maintenance, "", "Number", 38.0f, CORAL, {0.5f, 0.5f}, {-90.0f, 0.0f}, {170.0f, 60.0f});
        auto& worn = Label(maintenance, "", "Number", 38.0f, Engine::Color::FromHex(0xE08A00), {0.5f, 0.5f},
                           {90.0f, 0.0f}, {170.0f, 60.0f});
        Engine::GameObject& improvement = Place(Node(node, "ImprovementCount"), {0.5f, 0.0f}, {0.0f, 52.0f},
                                                {440.0f, 64.0f});
        auto& count = Label(improvement, "", "Number", 40.0f, SEA, {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 60.0f});
        button.m_MaintenanceElementDestroy = destroyed.SelfRef<Engine::UI::Text>();
        button.m_MaintenanceElementWear = worn.SelfRef<Engine::UI::Text>();
        button.m_ImprovementElementCount = count.SelfRef<Engine::UI::Text>();
        button.m_MaintenanceCountRoot = maintenance.SelfRef();
        button.m_ImprovementCountRoot = improvement.SelfRef();
        buttons.push_back(&button);
    }
    return buttons;
}

GaugeWearController& HangarWidgets::WearCard(Engine::GameObject& parent, const std::string& titleKey, float top,
                                             float height)
{
    // Half the height is added because the offset is the card's centre. With top = 100 and height
    // = 200 the centre is at -200, which puts the upper edge at -100.
    Engine::GameObject& card = Place(Node(parent, "WearCard"), {0.5f, 1.0f}, {0.0f, -top - height * 0.5f},
                                     {984.0f, height});
    Panel(card, FOAM, RADIUS, true);
    // The x offset is the 48 margin plus half the box's width, so the left-aligned title starts
    // exactly 48 from the card's edge. The bar below uses the same sum with half of its 600.
    Label(card, titleKey, "BodyBold", 36.0f, DEEP_SEA, {0.0f, 1.0f}, {48.0f + 260.0f, -48.0f}, {520.0f, 56.0f},
          Engine::UI::TextAlignment::Left);
    Engine::GameObject& bar = HangarWidgets::Bar(card, {0.0f, 0.0f}, {48.0f + 300.0f, 48.0f}, {600.0f, 28.0f},
                                                 DEEP_SEA.WithAlpha(0.12f), LAGOON);
    auto& gauge = card.AddComponent<GaugeWear>();
    // The gauge gets the fill returned by the bar builder, whose left pivot makes it grow from the
    // left.
    gauge.m_Bar = bar.SelfRef();
    gauge.m_SpeedBarValue = 4.0f;
    auto& destroyed =
        Label(card, "", "Number", 36.0f, CORAL, {1.0f, 0.5f}, {-210.0f, 0.0f}, {150.0f, 60.0f});
    auto& worn = Label(card, "", "Number", 36.0f, Engine::Color::FromHex(0xE08A00), {1.0f, 0.5f}, {-80.0f, 0.0f},
                       {130.0f, 60.0f});
    // The controller joins the gauge and the two counts, so a caller needs only this one reference
    // to update the card.
    auto& controller = card.AddComponent<GaugeWearController>();
    controller.m_WearGauge = gauge.SelfRef<GaugeWear>();
    controller.m_MaintenanceElementDestroy = destroyed.SelfRef<Engine::UI::Text>();
    controller.m_MaintenanceElementWear = worn.SelfRef<Engine::UI::Text>();
    return controller;
}

GaugeImprovementController& HangarWidgets::ImprovementCard(Engine::GameObject& parent, float top, float height)
{
    Engine::GameObject& card = Place(Node(parent, "ImprovementCard"), {0.5f, 1.0f}, {0.0f, -top - height * 0.5f},
                                     {984.0f, height});
    Panel(card, FOAM, RADIUS, true);
    auto& controller = card.AddComponent<GaugeImprovementController>();
    // The order matters: index 0 is performance and index 1 comfort, and the loop picks the fill's
    // colour and the controller's gauge by that index.
    const char* keys[] = {"Gauge_Performance", "Gauge_Comfort"};
    for (int i = 0; i < 2; ++i)
    {
        // Measured from the card's centre, the rows fall at 30% and 70% of its height from the
        // top. A height of 200 gives y = 40 and y = -40.
        const float y = height * 0.5f - height * (0.3f + 0.4f * static_cast<float>(i));
        Engine::GameObject& row = Place(Node(card, "GaugeRow"), {0.5f, 0.5f}, {0.0f, y}, {900.0f, 56.0f});
        Label(row, keys[i], "BodyBold", 32.0f, DEEP_SEA, {0.0f, 0.5f}, {120.0f, 0.0f}, {240.0f, 56.0f},
              Engine::UI::TextAlignment::Left);
        // With a width of 620 and its centre 310 from the right, the track ends flush with the
        // row. It starts at 280, past the label's box, which ends at 240.
        Engine::GameObject& track = Place(Node(row, "BarTrack"), {1.0f, 0.5f}, {-310.0f, 0.0f}, {620.0f, 28.0f});
        Panel(track, DEEP_SEA.WithAlpha(0.12f), 14.0f);
        // Two fills share one track. The pale unlock bar is created first so that the improvement
        // bar is drawn over it, and the unlocked part shows only where it reaches further.
        Engine::GameObject& unlock = Stretch(Node(track, "UnlockBar"));
        unlock.GetComponent<Engine::UI::RectTransform>()->m_Pivot = {0.0f, 0.5f};
        Panel(unlock, LAGOON.WithAlpha(0.4f), 14.0f);
        Engine::GameObject& improvement = Stretch(Node(track, "ImprovementBar"));
        improvement.GetComponent<Engine::UI::RectTransform>()->m_Pivot = {0.0f, 0.5f};
        Panel(improvement, i == 0 ? SEA : Engine::Color::FromHex(0x2D9C6A), 14.0f);
        auto& gauge = row.AddComponent<GaugeImprovement>();
        gauge.m_ImprovementBar = improvement.SelfRef();
        gauge.m_UnlockBar = unlock.SelfRef();
        gauge.m_SpeedBarValue = 4.0f;
        (i == 0 ? controller.m_PerformanceGauge : controller.m_ComfortGauge) = gauge.SelfRef<GaugeImprovement>();
    }
    return controller;
}

Engine::GameObject& HangarWidgets::ScrollList(Engine::GameObject& parent, float top, float bottom,
                                              Engine::UI::ScrollRect** scroll)
{
    // The insets are distances from the parent's edges: the first pair is left and bottom, the
    // second right and top.
    Engine::GameObject& view = Stretch(Node(parent, "ScrollView"), {MARGIN, bottom}, {MARGIN, top});
    // The panel is fully transparent but still a raycast target, so a drag that starts between two
    // rows reaches the list.
    Panel(view, FOAM.WithAlpha(0.0f), 0.0f, false, true);
    // Rows scrolled past the view's edges are clipped.
    view.AddComponent<Engine::UI::RectMask>();
    auto& scrollRect = view.AddComponent<Engine::UI::ScrollRect>();
    Engine::GameObject& content = Node(view, "Content");
    auto& rect = *content.GetComponent<Engine::UI::RectTransform>();
    // Anchored along the view's whole top edge with its pivot at the top, the content keeps the
    // view's width and grows downwards. A zero size delta means no extra width and a height of
    // zero, which is left to the code that fills the list.
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.m_Pivot = {0.5f, 1.0f};
    rect.m_SizeDelta = {0.0f, 0.0f};
    rect.m_AnchoredPosition = {0.0f, 0.0f};
    scrollRect.m_Content = rect.SelfRef<Engine::UI::RectTransform>();
    scrollRect.m_Horizontal = false;
    // The scroll component is an optional output; pass null when only the content is needed.
    if (scroll != nullptr)
    {
        *scroll = &scrollRect;
    }
    return content;
}

} // namespace Brelto::Tidewake::Interfaces
