/*
 * Shared building blocks for the hangar's screens: texts, icons, bars, cards, the section grid,
 * the scroll list and the notice, plus the colours and formats of prices and numbers. The builders
 * make nodes through a LayoutKit, wire the components they add and return the part that the caller
 * goes on to fill or place things in. Card builders take top as a distance down from the parent's
 * top edge and turn it into the negative offset of the card's middle. Text and Fit are the base on
 * which the larger blocks write their labels.
 */
#include "game/Interfaces/Hangar/HangarWidgets.h"

#include "engine/Core/Transform.h"
#include "engine/Services/Localization.h"
#include "engine/UI/ScrollRect.h"
#include "game/Interfaces/Hangar/GaugeWear.h"
#include "game/Interfaces/Hangar/GaugeWearController.h"
#include "game/Interfaces/Improvement/GaugeImprovement.h"
#include "game/Interfaces/Improvement/GaugeImprovementController.h"
#include "game/Interfaces/Kit/Gauge.h"
#include "game/Interfaces/Kit/PurchaseNotice.h"
#include "game/Interfaces/Kit/SectionButton.h"
#include "game/Tools/LocalizationManager.h"

#include <algorithm>
#include <sstream>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
// A count of worn or broken parts in words (WearCounts), on one line, smaller where the words are long.
Engine::UI::Text& CountText(LayoutKit& kit, Engine::GameObject& parent, Engine::Color color, glm::vec2 anchor,
                            glm::vec2 offset, float width, Engine::UI::TextAlignment alignment)
{
    auto& text = HangarWidgets::Text(kit, parent, "", Style::BODY_BOLD.Sized(32.0f), color, anchor, offset,
                                     {width, 52.0f}, alignment);
    // Wrapping is off so that long words shrink the text, from 32 down to 22, rather than break it
    // into two lines.
    text.m_Wrap = false;
    text.m_AutoSize = true;
    text.m_FontSizeMin = 22.0f;
    text.m_FontSizeMax = 32.0f;
    return text;
}
} // namespace

// Gives a kit for building nodes once the game is running. The interface manager must already
// exist, because its instance is dereferenced at once.
LayoutKit HangarWidgets::RuntimeKit(Engine::Scene& scene)
{
    return LayoutKit(scene, *InterfaceManager::Instance());
}

// The key serves both as the text's key and as the node's name; a text that starts empty gets a
// node named "Text" so that the node still has a name.
Engine::UI::Text& HangarWidgets::Text(LayoutKit& kit, Engine::GameObject& parent, const std::string& key,
                                      Style::TextLook look, Engine::Color color, glm::vec2 anchor,
                                      glm::vec2 offset, glm::vec2 box, Engine::UI::TextAlignment alignment)
{
    return LayoutKit::TextOf(
        kit.TextNode(parent, key.empty() ? "Text" : key, key, look, color, anchor, offset, box, alignment));
}

// Takes the size the text already has as its maximum, so the look must be set before the call. A
// text sized 38 with a minSize of 28 ranges from 28 to 38.
Engine::UI::Text& HangarWidgets::Fit(Engine::UI::Text& text, float minSize, bool wrap)
{
    text.m_AutoSize = true;
    text.m_Wrap = wrap;
    text.m_FontSizeMin = minSize;
    text.m_FontSizeMax = text.m_FontSize;
    return text;
}

Engine::UI::Image& HangarWidgets::Picture(LayoutKit& kit, Engine::GameObject& parent,
                                          const std::string& sprite, Engine::Color color, glm::vec2 anchor,
                                          glm::vec2 offset, float size)
{
    // The image is dereferenced without a test, so this relies on Icon putting an Image on the
    // very node it returns.
    return *kit.Icon(parent, sprite, color, anchor, offset, size).GetComponent<Engine::UI::Image>();
}

// Returns the fill and not the track, since a gauge needs the part that moves. The track is its
// parent, and hiding the fill leaves the track in view.
Engine::GameObject& HangarWidgets::Bar(LayoutKit& kit, Engine::GameObject& parent, glm::vec2 anchor,
                                       glm::vec2 offset, glm::vec2 size, Engine::Color track,
                                       Engine::Color fill)
{
    Engine::GameObject& trackNode = kit.PlacedNode(parent, "BarTrack", anchor, offset, size);
    // Half the height as radius gives round ends: a bar 28 high gets a radius of 14.
    LayoutKit::Panel(trackNode, track, size.y * 0.5f, false, false);
    Engine::GameObject& bar = LayoutKit::Stretch(kit.Node(trackNode, "Bar"));
    // The fill is anchored by its left edge, so it shortens from the right.
    LayoutKit::Rect(bar).m_Pivot = {0.0f, 0.5f};
    LayoutKit::Panel(bar, fill, size.y * 0.5f, false, false);
    return bar;
}

Engine::GameObject& HangarWidgets::DoneMark(LayoutKit& kit, Engine::GameObject& parent,
                                            const std::string& key, glm::vec2 anchor, glm::vec2 offset,
                                            glm::vec2 size)
{
    Engine::GameObject& done = kit.PlacedNode(parent, "Done", anchor, offset, size);
    LayoutKit::Panel(done, Style::DONE_FACE, size.y * 0.5f, false, false);
    // The icon and the label are sized from the height. For 400 by 100, the icon is 54 wide around
    // 54 and ends at 81; the label box is 290 wide around 230, so it runs from 85 to 375. A mark
    // that is not much wider than high leaves the label almost no room.
    kit.Icon(done, "mdi-check-circle", Style::SUCCESS, {0.0f, 0.5f}, {size.y * 0.5f + 4.0f, 0.0f},
             size.y * 0.54f);
    Fit(Text(kit, done, key, Style::BODY_BOLD.Sized(36.0f), Style::DONE_INK, {0.5f, 0.5f},
             {size.y * 0.3f, 0.0f}, size - glm::vec2(size.y * 1.1f, 8.0f)),
        24.0f);
    return done;
}

// Without opaque the bare root comes back and whatever lies behind the screen shows through, as
// the hangar needs for its 3D row.
Engine::GameObject& HangarWidgets::ScreenBase(LayoutKit& kit, BaseInterface& screen, bool opaque)
{
    Engine::GameObject& root = LayoutKit::Root(screen);
    if (opaque)
    {
        auto& background = LayoutKit::Panel(LayoutKit::Stretch(kit.Node(root, "Background")), Style::PANEL);
        background.m_UseGradient = true;
        background.m_GradientColor = Style::PANEL_LOW;
    }
    return root;
}

PurchaseNotice& HangarWidgets::Notice(LayoutKit& kit, BaseInterface& screen)
{
    Engine::GameObject& root = LayoutKit::Root(screen);
    Engine::GameObject& toast =
        kit.PlacedNode(root, "Notice", {0.5f, 0.0f}, {0.0f, 260.0f}, {900.0f, 128.0f});
    LayoutKit::Panel(toast, Style::INK.WithAlpha(0.92f), 64.0f, true, false);
    kit.Icon(toast, "mdi-alert-circle", Style::WARNING, {0.0f, 0.5f}, {76.0f, 0.0f}, 64.0f);
    auto& text = Fit(Text(kit, toast, "", Style::BODY_BOLD.Sized(38.0f), Style::INK_ON_DARK, {0.5f, 0.5f},
                          {40.0f, 0.0f}, {720.0f, 112.0f}),
                     28.0f, true);
    // The component sits on the screen's root and not on the toast, so switching the toast off
    // does not switch off the object that has to bring it back. The toast starts hidden.
    auto& notice = root.AddComponent<PurchaseNotice>();
    notice.m_Root = toast.SelfRef();
    notice.m_Text = text.SelfRef<Engine::UI::Text>();
    toast.SetActive(false);
    return notice;
}

std::vector<SectionButton*> HangarWidgets::SectionGrid(LayoutKit& kit, Engine::GameObject& parent,
                                                       BaseInterface& owner, float top)
{
    struct Card
    {
        Data::SectionType m_Type;
        const char* m_Key;
        const char* m_Icon;
    };
    // The order here is the order on screen, left to right and then down, and also the order of
    // the returned buttons. The loop below counts to 4, so a new card needs that bound changed
    // too.
    const Card cards[] = {
        {Data::SectionType::Structure, "Section_Structure", "mdi-ferry"},
        {Data::SectionType::Acastillage, "Section_Acastillage", "mdi-flag-triangle"},
        {Data::SectionType::Engine, "Section_Engine", "mdi-engine"},
        {Data::SectionType::Accessory, "Section_Accessory", "mdi-compass"},
    };
    std::vector<SectionButton*> buttons;
    for (int i = 0; i < 4; ++i)
    {
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * 248.0f;
        // Cards 0 and 1 are centred 160 below top, and cards 2 and 3 a further 336 down, at 496.
        // At 312 high, that leaves 24 between the rows, the same as between the columns.
        const float y = -top - 160.0f - 336.0f * static_cast<float>(i / 2);
        Engine::GameObject& node =
            kit.PlacedNode(parent, "SectionCard", {0.5f, 1.0f}, {x, y}, {472.0f, 312.0f});
        auto& button = kit.Button<SectionButton>(node, owner, Style::SURFACE, Style::RADIUS);
        button.m_SectionType = cards[i].m_Type;
        kit.Badge(node, cards[i].m_Icon, {0.5f, 1.0f}, {0.0f, -92.0f}, 128.0f, 76.0f);
        Text(kit, node, cards[i].m_Key, Style::BODY_BOLD, Style::INK, {0.5f, 1.0f}, {0.0f, -196.0f},
             {440.0f, 64.0f});
        Engine::GameObject& maintenance =
            kit.PlacedNode(node, "MaintenanceCount", {0.5f, 0.0f}, {0.0f, 52.0f}, {440.0f, 64.0f});
        auto& worn = CountText(kit, maintenance, Style::WEAR, {0.5f, 0.5f}, {-108.0f, 0.0f}, 204.0f,
                               Engine::UI::TextAlignment::Center);
        auto& destroyed = CountText(kit, maintenance, Style::WARNING, {0.5f, 0.5f}, {108.0f, 0.0f}, 204.0f,
                                    Engine::UI::TextAlignment::Center);
        // Takes exactly the same place as the maintenance counts, so only one of the two can be
        // read at a time. The button gets both roots, to show the one that its screen needs.
        Engine::GameObject& improvement =
            kit.PlacedNode(node, "ImprovementCount", {0.5f, 0.0f}, {0.0f, 52.0f}, {440.0f, 64.0f});
        auto& count = Text(kit, improvement, "", Style::NUMBER.Sized(40.0f), Style::ACCENT, {0.5f, 0.5f},
                           {0.0f, 0.0f}, {400.0f, 60.0f});
        button.m_MaintenanceElementDestroy = destroyed.SelfRef<Engine::UI::Text>();
        button.m_MaintenanceElementWear = worn.SelfRef<Engine::UI::Text>();
        button.m_ImprovementElementCount = count.SelfRef<Engine::UI::Text>();
        button.m_MaintenanceCountRoot = maintenance.SelfRef();
        button.m_ImprovementCountRoot = improvement.SelfRef();
        // The pointers only refer to components on the nodes just built; the caller must not
        // delete them or keep them longer than those nodes.
        buttons.push_back(&button);
    }
    return buttons;
}

GaugeWearController& HangarWidgets::WearCard(LayoutKit& kit, Engine::GameObject& parent,
                                             const std::string& titleKey, float top, float height)
{
    // The offset points at the card's middle: with top 200 and height 150 it is -275, which puts
    // the upper edge at 200.
    Engine::GameObject& card =
        kit.Card(parent, "WearCard", {0.5f, 1.0f}, {0.0f, -top - height * 0.5f}, {Style::CARD_WIDTH, height});
    Text(kit, card, titleKey, Style::BODY_BOLD.Sized(36.0f), Style::INK, {0.0f, 1.0f}, {308.0f, -48.0f},
         {520.0f, 56.0f}, Engine::UI::TextAlignment::Left);
    // The bar is 600 wide around 348, so it starts at 48, in line with the title above, which is
    // 520 wide around 308.
    Engine::GameObject& bar = Bar(kit, card, {0.0f, 0.0f}, {348.0f, 48.0f}, {600.0f, 28.0f},
                                  Style::INK.WithAlpha(0.12f), Style::CONDITION);
    auto& gauge = card.AddComponent<GaugeWear>();
    gauge.m_Bar = bar.SelfRef();
    gauge.m_SpeedBarValue = 4.0f;
    // The two counts are stacked at the right, 52 apart like the height of their boxes, so they
    // touch without overlapping.
    auto& worn = CountText(kit, card, Style::WEAR, {1.0f, 0.5f}, {-176.0f, 24.0f}, 280.0f,
                           Engine::UI::TextAlignment::Right);
    auto& destroyed = CountText(kit, card, Style::WARNING, {1.0f, 0.5f}, {-176.0f, -28.0f}, 280.0f,
                                Engine::UI::TextAlignment::Right);
    auto& controller = card.AddComponent<GaugeWearController>();
    controller.m_WearGauge = gauge.SelfRef<GaugeWear>();
    controller.m_MaintenanceElementDestroy = destroyed.SelfRef<Engine::UI::Text>();
    controller.m_MaintenanceElementWear = worn.SelfRef<Engine::UI::Text>();
    return controller;
}

GaugeImprovementController& HangarWidgets::ImprovementCard(LayoutKit& kit, Engine::GameObject& parent,
                                                           float top, float height)
{
    Engine::GameObject& card = kit.Card(parent, "ImprovementCard", {0.5f, 1.0f}, {0.0f, -top - height * 0.5f},
                                        {Style::CARD_WIDTH, height});
    auto& controller = card.AddComponent<GaugeImprovementController>();
    const char* keys[] = {"Gauge_Performance", "Gauge_Comfort"};
    for (int i = 0; i < 2; ++i)
    {
        // Comes down to a fifth of the height above the middle for the first row and a fifth below
        // for the second: 40 and -40 for a card 200 high.
        const float y = height * 0.5f - height * (0.3f + 0.4f * static_cast<float>(i));
        Engine::GameObject& row = kit.PlacedNode(card, "GaugeRow", {0.5f, 0.5f}, {0.0f, y}, {900.0f, 56.0f});
        Text(kit, row, keys[i], Style::BODY_BOLD.Sized(32.0f), Style::INK, {0.0f, 0.5f}, {120.0f, 0.0f},
             {240.0f, 56.0f}, Engine::UI::TextAlignment::Left);
        // Anchored to the right edge of the row, it covers 280 to 900, while the label ends at
        // 240.
        Engine::GameObject& track =
            kit.PlacedNode(row, "BarTrack", {1.0f, 0.5f}, {-310.0f, 0.0f}, {620.0f, 28.0f});
        LayoutKit::Panel(track, Style::INK.WithAlpha(0.12f), 14.0f, false, false);
        Engine::GameObject& unlock = LayoutKit::Stretch(kit.Node(track, "UnlockBar"));
        LayoutKit::Rect(unlock).m_Pivot = {0.0f, 0.5f};
        LayoutKit::Panel(unlock, Style::HIGHLIGHT.WithAlpha(0.4f), 14.0f, false, false);
        Engine::GameObject& improvement = LayoutKit::Stretch(kit.Node(track, "ImprovementBar"));
        LayoutKit::Rect(improvement).m_Pivot = {0.0f, 0.5f};
        LayoutKit::Panel(improvement, i == 0 ? Style::PERFORMANCE : Style::COMFORT, 14.0f, false, false);
        // Each row has its own gauge, while the one controller sits on the card; row 0 is linked
        // as the performance gauge and row 1 as the comfort gauge.
        auto& gauge = row.AddComponent<GaugeImprovement>();
        gauge.m_ImprovementBar = improvement.SelfRef();
        gauge.m_UnlockBar = unlock.SelfRef();
        gauge.m_SpeedBarValue = 4.0f;
        (i == 0 ? controller.m_PerformanceGauge : controller.m_ComfortGauge) =
            gauge.SelfRef<GaugeImprovement>();
    }
    return controller;
}

// Returns the content node, which is where the caller puts its rows. The view around it fills the
// parent except for the side margins and the given space at top and bottom.
Engine::GameObject& HangarWidgets::ScrollList(LayoutKit& kit, Engine::GameObject& parent, float top,
                                              float bottom)
{
    Engine::GameObject& view =
        LayoutKit::Stretch(kit.Node(parent, "ScrollView"), {Style::MARGIN, bottom}, {Style::MARGIN, top});
    // With alpha 0 the panel does not show, so the screen's own background stays visible behind
    // the list.
    LayoutKit::Panel(view, Style::SURFACE.WithAlpha(0.0f));
    auto parts = kit.ScrollView(view, 0.0f, 0.0f);
    parts.m_Scroll->m_Horizontal = false;
    return *parts.m_Content;
}

// A price that cannot be paid has the same colour in both currencies; hard, which picks diamonds
// over coins, counts only when there is enough.
Engine::Color HangarWidgets::PriceColor(bool enough, bool hard)
{
    if (!enough)
    {
        return Style::NO_CURRENCY;
    }
    return hard ? Style::DIAMOND_INK : Style::COIN_RIM;
}

// The coin is a sprite tag in the string, so the text that shows it must have rich text on, unlike
// the boat's name in the hangar.
std::string HangarWidgets::CoinText(long long value)
{
    return Tools::LocalizationManager::FormatBigNumber(value) + " <sprite name=\"Coin\">";
}

std::string HangarWidgets::DiamondText(long long value)
{
    return Tools::LocalizationManager::FormatBigNumber(value) + " <sprite name=\"Diamond\">";
}

std::string HangarWidgets::NumberText(float value)
{
    std::ostringstream out;
    // The stream's default format drops trailing zeros and keeps six significant digits: 3.0 gives
    // "3" and 12.5 gives "12.5". Values from a million up change to exponent form.
    out << value;
    std::string text = out.str();
    // French writes a decimal comma, so 12.5 becomes "12,5". The locale is compared whole, and
    // other codes keep the point.
    if (Engine::Localization::Instance().SelectedLocale() == "fr")
    {
        std::replace(text.begin(), text.end(), '.', ',');
    }
    return text;
}

} // namespace Brelto::Tidewake::Interfaces
