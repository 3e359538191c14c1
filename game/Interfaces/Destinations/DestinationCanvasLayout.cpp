/*
 * Builds the destination screen's object tree: a background, a list panel with a scroll area, and
 * a navigation panel with route, forecast, waiting card and proceed button. While building, it
 * stores references to the parts in the screen, the navigation window and the small forecast
 * components, which fill them with live values later. Journey rows are not made here; a row
 * builder is stored in the screen's element list and runs when the screen adds rows. Positions are
 * given as an anchor, an offset from it and a size, so offsets from a top anchor are negative.
 */
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "game/Interfaces/Buttons/CloseButton.h"
#include "game/Interfaces/Destinations/CloseNavigationButton.h"
#include "game/Interfaces/Destinations/DestinationCanvas.h"
#include "game/Interfaces/Destinations/DestinationElement.h"
#include "game/Interfaces/Destinations/DestinationElementButton.h"
#include "game/Interfaces/Destinations/NavigationWindow.h"
#include "game/Interfaces/Destinations/OverviewButton.h"
#include "game/Interfaces/Destinations/SkipButton.h"
#include "game/Interfaces/Destinations/SkipButtonVisual.h"
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Voyage/NauticalElement.h"
#include "game/Interfaces/Voyage/VoyageLayoutParts.h"
#include "game/Interfaces/Voyage/WeatherElement.h"
#include "game/Tools/LocalizationSpecificWord.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using Engine::GameObject;
using Engine::UI::TextAlignment;
using Parts = VoyageLayoutParts;

// Sets both the number of columns and the slider's range. The column spacing below is centred for
// five, so a different count needs that offset changed too.
constexpr int FORECAST_DAYS = 5;
// Height taken by the status bar and header; elements anchored to the top subtract it to start
// below them.
constexpr float TOP = Style::STATUS_BAR + Style::HEADER_HEIGHT;

// Lays out one journey row and stores its parts in the element, which fills them later. The row
// places itself from its index alone, so rows must be numbered from 0 without gaps.
void BuildRow(LayoutKit& kit, DestinationCanvas& screen, GameObject& content, GameObject& row,
              DestinationElement& element, int index)
{
    const float width = Style::CARD_WIDTH - 48.0f;
    // Distance from the content's top to the row's top edge: index 0 gives one gap, index 2 gives
    // three gaps and two rows.
    const float top = Style::LIST_GAP + (Style::LIST_ROW + Style::LIST_GAP) * static_cast<float>(index);
    // The offset places the row's centre, hence the extra half row height.
    LayoutKit::Place(row, {0.5f, 1.0f}, {0.0f, -top - Style::LIST_ROW * 0.5f}, {width, Style::LIST_ROW});
    LayoutKit::Panel(row, Style::SURFACE, Style::RADIUS, true, false);
    auto& contentRect = LayoutKit::Rect(content);
    // Grows the scrollable height to take in this row and a closing gap: after index 2 it is three
    // rows and four gaps. It cannot shrink here, so the builder resets it at the first row.
    contentRect.m_SizeDelta.y = std::max(contentRect.m_SizeDelta.y, top + Style::LIST_ROW + Style::LIST_GAP);
    kit.Badge(row, "mdi-map-marker", {0.0f, 0.5f}, {88.0f, 0.0f}, 112.0f, 64.0f);
    element.m_LocalizationName = Parts::Value(kit, row, "Name", 44.0f, Style::INK, {0.0f, 0.5f},
                                              {400.0f, 34.0f}, {460.0f, 64.0f}, true, 0)
                                     .SelfRef<Engine::UI::Text>();
    element.m_LocalizationDistanceUnit =
        Parts::Value(kit, row, "Distance", 32.0f, Style::INK_SOFT, {0.0f, 0.5f}, {400.0f, -26.0f},
                     {460.0f, 48.0f}, false, 0)
            .SelfRef<Engine::UI::Text>();
    GameObject& reached =
        kit.Icon(row, "mdi-check-circle", Style::HIGHLIGHT, {0.0f, 0.5f}, {172.0f, 40.0f}, 44.0f);
    element.m_Reached = reached.SelfRef();
    element.m_ReachedNumber = Parts::Value(kit, row, "Voyages", 28.0f, Style::INK_SOFT, {0.0f, 0.5f},
                                           {400.0f, -70.0f}, {460.0f, 40.0f}, false, 0)
                                  .SelfRef<Engine::UI::Text>();
    // The locked and open nodes share the same place and size at the right edge, so the row looks
    // the same whichever of them is shown.
    GameObject& lockNode = kit.PlacedNode(row, "Locked", {1.0f, 0.5f}, {-124.0f, 0.0f}, {200.0f, 120.0f});
    auto& lock = kit.Button<DestinationElementButton>(lockNode, screen, Style::TRACK, 60.0f, false);
    kit.Icon(lockNode, "mdi-lock", Style::INK_SOFT, {0.5f, 0.5f}, {0.0f, 0.0f}, 64.0f);
    element.m_DestinationLockButton = lock.SelfRef<DestinationElementButton>();
    element.m_Locked = lockNode.SelfRef();
    GameObject& openNode = kit.PlacedNode(row, "Open", {1.0f, 0.5f}, {-124.0f, 0.0f}, {200.0f, 120.0f});
    auto& open = kit.Button<DestinationElementButton>(openNode, screen, Style::PRIMARY_ACTION, 60.0f, true);
    kit.TextNode(openNode, "Label", "Destination_Choose", Style::BUTTON.Sized(40.0f), Style::INK_ON_DARK,
                 {0.5f, 0.5f}, {0.0f, 0.0f}, {180.0f, 80.0f});
    element.m_DestinationUnlockButton = open.SelfRef<DestinationElementButton>();
    // The rows enable their own buttons; the screen's list of buttons is for its fixed ones.
    screen.m_Buttons.pop_back();
    // One removal for each of the two buttons made above, which the kit appended to the list. A
    // third button in the row would need a third removal, or the fixed buttons' list would gain
    // entries as rows are built.
    screen.m_Buttons.pop_back();
}

// Builds the panel shown once a journey is picked or a mission is opened. The window component
// sits on the panel itself, so m_NavigationWindow and m_NavigationRoot refer to the same object.
void BuildNavigation(LayoutKit& kit, DestinationCanvas& screen, GameObject& root)
{
    GameObject& panel = LayoutKit::Stretch(kit.Node(root, "Navigation"));
    auto& window = panel.AddComponent<NavigationWindow>();
    screen.m_NavigationWindow = window.SelfRef<NavigationWindow>();
    screen.m_NavigationRoot = panel.SelfRef();
    kit.TextNode(panel, "Title", "Navigation_Title", Style::TITLE, Style::INK, {0.5f, 1.0f},
                 {0.0f, -TOP - 88.0f}, {720.0f, 120.0f});
    // Unlike the list's back button, this one names no target screen: it raises an event, and the
    // canvas decides between the list and the hangar.
    kit.RoundButton<CloseNavigationButton>(panel, screen, "mdi-arrow-left", {0.0f, 1.0f},
                                           {Style::MARGIN + 72.0f, -TOP - 88.0f});

    // The route: from, to, the course arrow and the distance.
    GameObject& route =
        kit.Card(panel, "Route", {0.5f, 1.0f}, {0.0f, -TOP - 330.0f}, {Style::CARD_WIDTH, 320.0f});
    kit.TextNode(route, "From", "Navigation_From", Style::CAPTION, Style::INK_SOFT, {0.0f, 1.0f},
                 {340.0f, -52.0f}, {360.0f, 44.0f}, TextAlignment::Left);
    window.m_LocalizationDeparture = Parts::Value(kit, route, "Departure", 44.0f, Style::INK, {0.0f, 1.0f},
                                                  {420.0f, -104.0f}, {520.0f, 64.0f}, true, 0)
                                         .SelfRef<Engine::UI::Text>();
    kit.TextNode(route, "To", "Navigation_To", Style::CAPTION, Style::INK_SOFT, {0.0f, 1.0f},
                 {340.0f, -170.0f}, {360.0f, 44.0f}, TextAlignment::Left);
    window.m_LocalizationDestination = Parts::Value(kit, route, "Destination", 44.0f, Style::INK,
                                                    {0.0f, 1.0f}, {420.0f, -222.0f}, {520.0f, 64.0f}, true, 0)
                                           .SelfRef<Engine::UI::Text>();
    window.m_LocalizationDistance = Parts::Value(kit, route, "Distance", 34.0f, Style::ACCENT, {0.0f, 0.0f},
                                                 {420.0f, 44.0f}, {520.0f, 52.0f}, false, 0)
                                        .SelfRef<Engine::UI::Text>();
    GameObject& compass = kit.PlacedNode(route, "Course", {1.0f, 0.5f}, {-150.0f, 0.0f}, {220.0f, 220.0f});
    LayoutKit::Panel(compass, Style::SURFACE_SOFT, 110.0f, false, false);
    kit.TextNode(compass, "North", "Compass_N", Style::BODY_BOLD.Sized(28.0f), Style::WARNING, {0.5f, 1.0f},
                 {0.0f, -24.0f}, {40.0f, 40.0f});
    // A node without size at the compass centre, used as a pivot: turning it swings the shaft and
    // the head together.
    GameObject& arrow = kit.PlacedNode(compass, "Arrow", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Shifted 20 to the right, the 120 wide shaft runs from -40 to 80, where it meets the head
    // centred at 84.
    GameObject& shaft = kit.PlacedNode(arrow, "Shaft", {0.5f, 0.5f}, {20.0f, 0.0f}, {120.0f, 16.0f});
    LayoutKit::Panel(shaft, Style::ACCENT, 8.0f, false, false);
    // The icon points up by default; a quarter turn clockwise lines it up with the shaft, so the
    // unrotated arrow points right. Any angle given to the pivot counts from there.
    kit.Icon(arrow, "mdi-navigation", Style::ACCENT, {0.5f, 0.5f}, {84.0f, 0.0f}, 60.0f)
        .GetTransform()
        .SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    window.m_Arrow = arrow.SelfRef();
    kit.Icon(route, "mdi-map-marker", Style::ACCENT, {0.0f, 1.0f}, {96.0f, -86.0f}, 64.0f);
    kit.Icon(route, "mdi-flag-checkered", Style::ACCENT, {0.0f, 1.0f}, {96.0f, -204.0f}, 60.0f);

    // The forecast, a column a day.
    GameObject& forecast =
        kit.Card(panel, "Forecast", {0.5f, 1.0f}, {0.0f, -TOP - 730.0f}, {Style::CARD_WIDTH, 440.0f});
    kit.TextNode(forecast, "Title", "Navigation_Forecast", Style::BODY_BOLD, Style::INK, {0.0f, 1.0f},
                 {300.0f, -52.0f}, {520.0f, 56.0f}, TextAlignment::Left);
    // Built like the course arrow, with the shaft running from -36 to 36 and the head centred on
    // its right end.
    GameObject& windArrow =
        kit.PlacedNode(forecast, "WindArrow", {1.0f, 1.0f}, {-80.0f, -52.0f}, {0.0f, 0.0f});
    GameObject& windShaft = kit.PlacedNode(windArrow, "Shaft", {0.5f, 0.5f}, {0.0f, 0.0f}, {72.0f, 12.0f});
    // The window gets the shaft's image apart from the pivot, so the shaft can be recoloured while
    // the head keeps its ink colour.
    window.m_DirectionWeatherArrowImage =
        LayoutKit::Panel(windShaft, Style::HIGHLIGHT, 6.0f, false, false).SelfRef<Engine::UI::Image>();
    kit.Icon(windArrow, "mdi-navigation", Style::INK, {0.5f, 0.5f}, {36.0f, 0.0f}, 40.0f)
        .GetTransform()
        .SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    window.m_DirectionWeatherArrow = windArrow.SelfRef();
    kit.TextNode(forecast, "WindLegend", "Navigation_Wind", Style::CAPTION, Style::INK_SOFT, {1.0f, 1.0f},
                 {-260.0f, -52.0f}, {200.0f, 48.0f}, TextAlignment::Right);
    // Made before the columns, so it precedes them among the card's children. At 172 wide it fits
    // within the 184 column step, and it starts on the middle column.
    GameObject& marker =
        kit.PlacedNode(forecast, "DayMarker", {0.5f, 0.5f}, {0.0f, -20.0f}, {172.0f, 320.0f});
    LayoutKit::Panel(marker, Style::HIGHLIGHT.WithAlpha(0.25f), Style::RADIUS_SMALL, false, false);
    window.m_DayMarker = marker.SelfRef();
    // Each pass appends one entry to the day, weather and wind lists, so the same index means the
    // same day in all three.
    for (int day = 0; day < FORECAST_DAYS; ++day)
    {
        // Centres the columns on the card: day 0 is at -368, day 2 at 0 and day 4 at 368.
        const float x = (static_cast<float>(day) - 2.0f) * 184.0f;
        window.m_DayTexts.push_back(Parts::Value(kit, forecast, "Day", 30.0f, Style::INK_SOFT, {0.5f, 0.5f},
                                                 {x, 110.0f}, {170.0f, 44.0f}, false)
                                        .SelfRef<Engine::UI::Text>());
        // Created without an icon name; the image is handed to the weather component, which can
        // set the picture for the day.
        GameObject& weatherIcon = kit.Icon(forecast, "", Style::INK_ON_DARK, {0.5f, 0.5f}, {x, 44.0f}, 84.0f);
        auto& weather = weatherIcon.AddComponent<WeatherElement>();
        weather.m_Image = weatherIcon.GetComponent<Engine::UI::Image>()->SelfRef<Engine::UI::Image>();
        LayoutKit::Rect(weather.GetGameObject()).m_AnchoredPosition.x = x;
        weather.m_Name = WeatherElement::NameNode(kit, forecast, {0.5f, 0.5f}, {x, -22.0f}, 176.0f)
                             .SelfRef<Tools::LocalizationSpecificWord>();
        window.m_WeatherElements.push_back(weather.SelfRef<WeatherElement>());
        GameObject& disc = kit.PlacedNode(forecast, "Wind", {0.5f, 0.5f}, {x, -100.0f}, {96.0f, 96.0f});
        // A radius of 48 on a 96 square makes a full circle.
        auto& background = LayoutKit::Panel(disc, Style::HIGHLIGHT, 48.0f, false, false);
        auto& wind = disc.AddComponent<NauticalElement>();
        wind.m_Background = background.SelfRef<Engine::UI::Image>();
        wind.m_Image = kit.Icon(disc, "", Style::INK_ON_DARK, {0.5f, 0.5f}, {0.0f, 0.0f}, 60.0f)
                           .GetComponent<Engine::UI::Image>()
                           ->SelfRef<Engine::UI::Image>();
        auto& power = Parts::Value(kit, forecast, "Power", 28.0f, Style::INK, {0.5f, 0.5f}, {x, -172.0f},
                                   {176.0f, 40.0f});
        // The text stays on one line and shrinks from 28 to no less than 22, because a wrapped
        // second line would not fit the 40 high box.
        power.m_Wrap = false;
        power.m_AutoSize = true;
        power.m_FontSizeMin = 22.0f;
        power.m_FontSizeMax = 28.0f;
        wind.m_Power = power.SelfRef<Engine::UI::Text>();
        window.m_NauticalElements.push_back(wind.SelfRef<NauticalElement>());
    }

    // Waiting for better weather.
    GameObject& wait = kit.Card(panel, "Wait", {0.5f, 0.0f}, {0.0f, 520.0f}, {Style::CARD_WIDTH, 300.0f});
    // One line, as large as it fits beside the token balance.
    auto& waitTitle =
        LayoutKit::TextOf(kit.TextNode(wait, "Title", "Navigation_Wait", Style::BODY_BOLD, Style::INK,
                                       {0.0f, 1.0f}, {350.0f, -48.0f}, {620.0f, 56.0f}, TextAlignment::Left));
    waitTitle.m_Wrap = false;
    waitTitle.m_AutoSize = true;
    waitTitle.m_FontSizeMax = waitTitle.m_FontSize;
    // The limits follow the style's own size, so a change of style carries over; the title may
    // shrink to 70 percent of it.
    waitTitle.m_FontSizeMin = waitTitle.m_FontSize * 0.7f;
    auto& tokens = Parts::Value(kit, wait, "Tokens", 34.0f, Style::INK_SOFT, {1.0f, 1.0f}, {-180.0f, -48.0f},
                                {300.0f, 56.0f}, false, 2);
    // The range runs from 0 to 4, the same as the column indices, so a slider value can stand for
    // a forecast day.
    auto& slider = Parts::Slider(kit, wait, {0.0f, 0.5f}, {300.0f, -40.0f}, 540.0f, 0.0f,
                                 static_cast<float>(FORECAST_DAYS - 1), true);
    window.m_WeatherSelector = slider.SelfRef<Engine::UI::Slider>();
    GameObject& skipNode = kit.PlacedNode(wait, "Skip", {1.0f, 0.5f}, {-200.0f, -40.0f}, {320.0f, 128.0f});
    auto& skip = kit.Button<SkipButton>(skipNode, screen, Style::COIN, 64.0f, true);
    // Kept as the base button type, so the window can hold it without depending on the concrete
    // button class.
    window.m_SkipButton = skip.SelfRef<BaseInterfaceButton>();
    auto& visual = skipNode.AddComponent<SkipButtonVisual>();
    // Both faces fill the whole button and lie on top of each other. The on face has no panel and
    // lets the button's coin colour through, while the off face covers it with the track colour.
    GameObject& on = LayoutKit::Stretch(kit.Node(skipNode, "On"));
    GameObject& off = LayoutKit::Stretch(kit.Node(skipNode, "Off"));
    LayoutKit::Panel(off, Style::TRACK, 64.0f, false, false);
    // Each face carries its own price text, so the price stays visible whichever face is showing,
    // and both texts must be updated together.
    for (GameObject* face : {&on, &off})
    {
        visual.m_JetonPriceTexts.push_back(Parts::Value(kit, *face, "Price", 40.0f,
                                                        face == &on ? Style::INK : Style::INK_SOFT,
                                                        {0.5f, 0.5f}, {0.0f, 0.0f}, {280.0f, 64.0f})
                                               .SelfRef<Engine::UI::Text>());
    }
    visual.m_VisualOn = on.SelfRef();
    visual.m_VisualOff = off.SelfRef();
    // The balance text lies on the card, outside the button, yet the button's visual holds it
    // along with the prices.
    visual.m_Jetons = tokens.SelfRef<Engine::UI::Text>();
    window.m_SkipButtonVisual = visual.SelfRef<SkipButtonVisual>();

    auto& proceed =
        kit.PillButton<OverviewButton>(panel, screen, "Navigation_Proceed", {0.5f, 0.0f}, {0.0f, 224.0f});
    window.m_OverviewButton = proceed.SelfRef<BaseInterfaceButton>();
    // Hidden until ShowPanel(true) activates it, so the screen starts on the list.
    panel.SetActive(false);
}
} // namespace

// Creates the fixed parts once, from back to front: the background, the list, then the navigation
// panel. The list and navigation roots are siblings, which lets ShowPanel switch one off without
// affecting the other.
void DestinationCanvas::BuildLayout(LayoutKit& kit)
{
    auto& screen = kit.Screen<DestinationCanvas>(Data::CanvasType::Destination, "DestinationCanvas");
    GameObject& root = LayoutKit::Root(screen);
    auto& background = LayoutKit::Panel(LayoutKit::Stretch(kit.Node(root, "Background")), Style::PANEL);
    background.m_UseGradient = true;
    background.m_GradientColor = Style::PANEL_LOW;

    GameObject& list = LayoutKit::Stretch(kit.Node(root, "List"));
    screen.m_DestinationRoot = list.SelfRef();
    kit.TextNode(list, "Title", "Destination_Title", Style::TITLE, Style::INK, {0.5f, 1.0f},
                 {0.0f, -TOP - 88.0f}, {720.0f, 120.0f});
    auto& back = kit.RoundButton<CloseButton>(list, screen, "mdi-arrow-left", {0.0f, 1.0f},
                                              {Style::MARGIN + 72.0f, -TOP - 88.0f});
    // The list's back button goes straight to the hangar, with no handler in the canvas.
    back.m_BackToCanvasType = Data::CanvasType::Hangar;
    // Names the harbour the voyages leave from.
    screen.m_Subtitle =
        LayoutKit::TextOf(kit.TextNode(list, "Subtitle", "", Style::BODY_MEDIUM.Sized(34.0f), Style::INK_SOFT,
                                       {0.5f, 1.0f}, {0.0f, -TOP - 196.0f}, {960.0f, 96.0f}))
            .SelfRef<Engine::UI::Text>();
    // The large top inset starts the scroll area below the header and title.
    GameObject& view = LayoutKit::Stretch(kit.Node(list, "Journeys"), {Style::MARGIN, Style::MARGIN},
                                          {Style::MARGIN, TOP + 240.0f});
    LayoutKit::Panel(view, Style::SURFACE.WithAlpha(0.0f), 0.0f, false, true);
    const LayoutKit::ScrollParts scroll = kit.ScrollView(view, 0.0f, 0.0f);
    GameObject* content = scroll.m_Content;
    // Rows added later become children of the scrolled content, the same object whose height
    // BuildRow extends.
    screen.m_DestinationElements.m_Parent = content->SelfRef();
    // Rows are built while the screen shows, long after the layout: the kit is kept by value.
    screen.m_DestinationElements.m_RowBuilder =
        [kit, &screen, content](GameObject& row, DestinationElement& element, int index) mutable
    {
        // Index 0 marks a new list. Without this reset, a short list shown after a longer one
        // would keep the old height and scroll into empty space.
        if (index == 0)
        {
            LayoutKit::Rect(*content).m_SizeDelta.y = 0.0f;
        }
        BuildRow(kit, screen, *content, row, element, index);
    };
    BuildNavigation(kit, screen, root);
}

} // namespace Brelto::Tidewake::Interfaces
