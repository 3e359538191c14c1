/*
 * Builds the mission screen from kit nodes: title, countdown pill, a masked strip of cards with
 * its browse row, and the renewal button with its price. BuildLayout makes no card itself; it
 * gives MissionElementController a callback that runs MakeCard under a given parent. MakeCard
 * fills the references through which MissionElement later writes texts, rewards and state, so the
 * reward amounts start empty. Both controllers are handed to the screen last, for its Show, Hide
 * and Update. Offsets run from the anchor to a node's centre with y growing upwards, so nodes hung
 * from the top have negative y.
 */
#include "engine/Core/Transform.h"
#include "engine/UI/RectMask.h"
#include "game/Interfaces/Kit/ChangeElementsButton.h"
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Kit/LocalizedNodes.h"
#include "game/Interfaces/Kit/PageBrowser.h"
#include "game/Interfaces/Missions/LaunchMissionButton.h"
#include "game/Interfaces/Missions/MissionCanvas.h"
#include "game/Interfaces/Missions/MissionElement.h"
#include "game/Interfaces/Missions/MissionElementController.h"
#include "game/Interfaces/Missions/MissionUpdateController.h"
#include "game/Interfaces/Missions/RouteLine.h"
#include "game/Interfaces/Missions/UpdateMissionButton.h"
#include "game/Tools/LocalizationDynamic.h"
#include "game/Tools/LocalizationSpecificWord.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using Engine::GameObject;
using Engine::UI::TextAlignment;

// Width of one page, of the window onto the pages and of the step between them; the three must
// stay equal.
constexpr float PAGE_WIDTH = 1080.0f;
// Narrower than a page, which leaves (1080 - 936) / 2 = 72 free on either side of a card.
constexpr glm::vec2 CARD_SIZE{936.0f, 888.0f};

// A text that shrinks to fit its box on one line (or in its lines) rather than spill out of it.
void Fit(Tools::LocalizationSpecificWord& word, float minSize, bool wrap)
{
    auto& text = LayoutKit::TextOf(word.GetGameObject());
    text.m_AutoSize = true;
    text.m_FontSizeMin = minSize;
    // The size set by the style becomes the upper limit, so the text must already have its style.
    // A route name of size 36 fitted with a minimum of 24 ranges from 24 to 36.
    text.m_FontSizeMax = text.m_FontSize;
    text.m_Wrap = wrap;
}

// One reward pill: the amount with its currency pictogram.
void RewardRow(LayoutKit& kit, GameObject& parent, float x, Engine::Ref<GameObject>& row,
               Engine::Ref<Engine::UI::Text>& value)
{
    GameObject& pill = kit.PlacedNode(parent, "Reward", {0.5f, 0.5f}, {x, 0.0f}, {264.0f, 96.0f});
    LayoutKit::Panel(pill, Style::SURFACE_SOFT, 48.0f, false, false);
    GameObject& text = kit.TextNode(pill, "Value", "", Style::NUMBER.Sized(40.0f), Style::INK, {0.5f, 0.5f},
                                    {0.0f, 0.0f}, {240.0f, 80.0f});
    // The pill and its text are handed back separately, because the card hides the whole pill for
    // a reward of zero but writes the amount into the text.
    row = pill.SelfRef();
    value = LayoutKit::TextOf(text).SelfRef<Engine::UI::Text>();
}

// A mission card, as the screen makes one for each offered mission.
MissionElement& MakeCard(LayoutKit& kit, GameObject& content, BaseInterface& owner)
{
    // The page carries the MissionElement and fills the full step, while the visible card sits in
    // its middle.
    GameObject& page =
        kit.PlacedNode(content, "MissionPage", {0.5f, 0.5f}, {0.0f, 0.0f}, {PAGE_WIDTH, CARD_SIZE.y});
    GameObject& card = kit.Card(page, "MissionCard", {0.5f, 0.5f}, {0.0f, 0.0f}, CARD_SIZE);
    auto& element = page.AddComponent<MissionElement>();

    // Centred 120 below the card's top with a height of 240, the band covers exactly the top 240.
    // The rows below follow the same sum: description 260 to 412, boat 424 to 520, route 520 to
    // 616, rewards 616 to 716. The start button begins at 732, so a taller row needs the ones
    // below it moved.
    GameObject& band = kit.PlacedNode(card, "Band", {0.5f, 1.0f}, {0.0f, -120.0f}, {CARD_SIZE.x, 240.0f});
    auto& bandFace = LayoutKit::Panel(band, Style::ACCENT, Style::RADIUS, false, false);
    bandFace.m_UseGradient = true;
    bandFace.m_GradientColor = Style::PRIMARY_ACTION_LOW;
    kit.Badge(band, "mdi-flag-checkered", {0.0f, 0.5f}, {112.0f, 0.0f}, 144.0f, 88.0f,
              Style::INK_ON_DARK.WithAlpha(0.2f), Style::INK_ON_DARK);
    element.m_LocalizationTitle =
        LocalizedNodes::Word(kit, band, "Title", Style::HEADING, Style::INK_ON_DARK, {0.0f, 0.5f},
                             {528.0f, 0.0f}, {640.0f, 200.0f}, TextAlignment::Left)
            .SelfRef<Tools::LocalizationSpecificWord>();

    element.m_LocalizationDescription =
        LocalizedNodes::Word(kit, card, "Description", Style::BODY.Sized(38.0f), Style::INK, {0.5f, 1.0f},
                             {0.0f, -336.0f}, {840.0f, 152.0f}, TextAlignment::Left)
            .SelfRef<Tools::LocalizationSpecificWord>();

    GameObject& boatRow = kit.PlacedNode(card, "BoatRow", {0.5f, 1.0f}, {0.0f, -472.0f}, {840.0f, 96.0f});
    kit.Badge(boatRow, "mdi-ferry", {0.0f, 0.5f}, {48.0f, 0.0f}, 96.0f, 56.0f);
    element.m_LocalizationBoatName =
        LocalizedNodes::Word(kit, boatRow, "BoatName", Style::BODY_BOLD, Style::INK, {0.0f, 0.5f},
                             {456.0f, 0.0f}, {648.0f, 88.0f}, TextAlignment::Left)
            .SelfRef<Tools::LocalizationSpecificWord>();

    // From where to where, read on from the icon like the boat's name above it.
    GameObject& routeRow = kit.PlacedNode(card, "RouteRow", {0.5f, 1.0f}, {0.0f, -568.0f}, {840.0f, 96.0f});
    kit.Badge(routeRow, "mdi-routes", {0.0f, 0.5f}, {48.0f, 0.0f}, 96.0f, 56.0f);
    // Departure, arrow and destination are all created at x 0; RouteLine receives the three of
    // them along with the stretch of the row they share.
    auto& departure =
        LocalizedNodes::Word(kit, routeRow, "Departure", Style::BODY_MEDIUM.Sized(36.0f), Style::INK,
                             {0.0f, 0.5f}, {0.0f, 0.0f}, {320.0f, 88.0f}, TextAlignment::Left);
    Fit(departure, 24.0f, true);
    element.m_LocalizationDepartureName = departure.SelfRef<Tools::LocalizationSpecificWord>();
    GameObject& arrow =
        kit.Icon(routeRow, "mdi-arrow-right", Style::ACCENT, {0.0f, 0.5f}, {0.0f, 0.0f}, 56.0f);
    auto& destination =
        LocalizedNodes::Word(kit, routeRow, "Destination", Style::BODY_MEDIUM.Sized(36.0f), Style::INK,
                             {0.0f, 0.5f}, {0.0f, 0.0f}, {320.0f, 88.0f}, TextAlignment::Left);
    Fit(destination, 24.0f, true);
    element.m_LocalizationDestinationName = destination.SelfRef<Tools::LocalizationSpecificWord>();
    auto& route = routeRow.AddComponent<RouteLine>();
    route.m_Departure = LayoutKit::TextOf(departure.GetGameObject()).SelfRef<Engine::UI::Text>();
    route.m_Arrow = arrow.SelfRef();
    route.m_Destination = LayoutKit::TextOf(destination.GetGameObject()).SelfRef<Engine::UI::Text>();
    // Lines the route up with the boat's name, whose left edge is at 456 - 648 / 2 = 132. That
    // leaves 840 - 132 = 708, enough for two names of 320 and the arrow of 56, which take 696
    // together.
    route.m_Start = 132.0f;
    route.m_Length = 840.0f - route.m_Start;

    GameObject& rewards = kit.PlacedNode(card, "Rewards", {0.5f, 1.0f}, {0.0f, -668.0f}, {840.0f, 96.0f});
    // Pills 264 wide at a distance of 288 leave gaps of 24. MissionElement uses the same gap when
    // it centres the rewards it shows, so the two values belong together.
    RewardRow(kit, rewards, -288.0f, element.m_SoftCurrencyObject, element.m_SoftCurrencyValue);
    RewardRow(kit, rewards, 0.0f, element.m_HardCurrencyObject, element.m_HardCurrencyValue);
    RewardRow(kit, rewards, 288.0f, element.m_WeatherCurrencyObject, element.m_WeatherCurrencyValue);

    // PillButton adds the new button to the owner's m_Buttons, and the removal below takes the
    // last entry. No other button may be created between the two, or the wrong one would be
    // removed.
    auto& launch = kit.PillButton<LaunchMissionButton>(card, owner, "Mission_Launch", {0.5f, 0.0f},
                                                       {0.0f, 96.0f}, {760.0f, 120.0f});
    // The card enables its own start button: a won mission keeps it off whatever the screen does.
    owner.m_Buttons.pop_back();
    element.m_LaunchMissionButton = launch.SelfRef<LaunchMissionButton>();

    // Has the same place and size as the start button, so a won card shows the trophy label where
    // the button was. It starts hidden until MissionElement::Initialization knows the mission's
    // state.
    GameObject& validated = kit.PlacedNode(card, "Validated", {0.5f, 0.0f}, {0.0f, 96.0f}, {760.0f, 120.0f});
    LayoutKit::Panel(validated, Style::COIN, 64.0f, false, true);
    kit.Icon(validated, "mdi-trophy", Style::INK, {0.0f, 0.5f}, {96.0f, 0.0f}, 72.0f);
    kit.TextNode(validated, "Label", "Mission_Validated", Style::BUTTON, Style::INK, {0.5f, 0.5f},
                 {40.0f, 0.0f}, {560.0f, 120.0f});
    element.m_ValidatedObject = validated.SelfRef();
    validated.SetActive(false);
    return element;
}
} // namespace

void MissionCanvas::BuildLayout(LayoutKit& kit)
{
    auto& screen = kit.Screen<MissionCanvas>(Data::CanvasType::Mission, "MissionCanvas");
    GameObject& root = LayoutKit::Root(screen);
    auto& background = LayoutKit::Panel(LayoutKit::Stretch(kit.Node(root, "Background")), Style::PANEL);
    background.m_UseGradient = true;
    background.m_GradientColor = Style::PANEL_LOW;
    // Everything hung from the top is measured from below the status bar and header, so a change
    // to either moves title, countdown and cards together.
    const float top = Style::STATUS_BAR + Style::HEADER_HEIGHT;
    kit.TextNode(root, "Title", "Mission_Title", Style::TITLE, Style::INK, {0.5f, 1.0f}, {0.0f, -top - 88.0f},
                 {720.0f, 120.0f});
    kit.BackButton(screen, Data::CanvasType::Hangar);

    // A pill as wide as its text: the countdown grows with a longer time or language, on one line.
    LayoutGroup& timerRow = kit.Row(root, "Countdown", {0.5f, 1.0f}, {0.0f, -top - 216.0f}, Style::SPACING);
    timerRow.m_Padding = {40.0f, 8.0f};
    GameObject& timer = timerRow.GetGameObject();
    LayoutKit::Panel(timer, Style::INK, 48.0f, false, false);
    kit.Icon(timer, "mdi-timer-sand", Style::HIGHLIGHT, {0.0f, 0.5f}, {0.0f, 0.0f}, 56.0f);
    auto& countdown =
        LocalizedNodes::Dynamic(kit, timer, "Text", "Mission_Update", Style::BODY_MEDIUM.Sized(36.0f),
                                Style::INK_ON_DARK, {0.5f, 0.5f}, {0.0f, 0.0f}, {700.0f, 80.0f});
    // A long countdown may shrink from 36 down to 28 before its width limit matters.
    auto& countdownText = LayoutKit::TextOf(countdown.GetGameObject());
    countdownText.m_Wrap = false;
    countdownText.m_AutoSize = true;
    countdownText.m_FontSizeMin = 28.0f;
    countdownText.m_FontSizeMax = 36.0f;
    LayoutKit::FitWidthToText(countdown.GetGameObject(), countdownText, 0.0f, 200.0f, 860.0f);
    // Arranged only now, when the icon and the fitted text are both in the row.
    timerRow.Arrange();

    // The mask is one page wide, so neighbouring pages are cut off. It is 48 taller than a card,
    // which leaves 24 above and below before anything is clipped.
    GameObject& viewport = kit.PlacedNode(root, "Missions", {0.5f, 1.0f}, {0.0f, -top - 776.0f},
                                          {PAGE_WIDTH, CARD_SIZE.y + 48.0f});
    viewport.AddComponent<Engine::UI::RectMask>();
    GameObject& content =
        kit.PlacedNode(viewport, "Content", {0.5f, 0.5f}, {0.0f, 0.0f}, {PAGE_WIDTH, CARD_SIZE.y});

    // Covers 312 to 456 above the bottom edge, clear of the renewal button, which covers 120 to
    // 280.
    GameObject& browse = kit.PlacedNode(root, "Browse", {0.5f, 0.0f}, {0.0f, 384.0f}, {984.0f, 144.0f});
    auto& left = kit.RoundButton<ChangeElementsButton>(browse, screen, "mdi-chevron-left", {0.0f, 0.5f},
                                                       {72.0f, 0.0f}, Style::TOUCH_TARGET);
    // Both arrows are the same class; this flag tells the left one apart, and the right one keeps
    // the default.
    left.m_IsLeft = true;
    auto& right = kit.RoundButton<ChangeElementsButton>(browse, screen, "mdi-chevron-right", {1.0f, 0.5f},
                                                        {-72.0f, 0.0f}, Style::TOUCH_TARGET);
    GameObject& dots = kit.PlacedNode(browse, "Dots", {0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 48.0f});

    auto& browser = root.AddComponent<PageBrowser>();
    browser.m_LeftButton = left.GetGameObject().SelfRef();
    browser.m_RightButton = right.GetGameObject().SelfRef();
    browser.m_DotsRoot = dots.SelfRef();
    browser.m_Content = content.SelfRef();
    // Has to match the width of the pages that MakeCard builds, or cards would stop off centre in
    // the window.
    browser.m_PositionXOffset = PAGE_WIDTH;

    auto& elements = root.AddComponent<MissionElementController>();
    elements.m_PageBrowser = browser.SelfRef<PageBrowser>();
    elements.m_ElementMaxCount = 3;
    Engine::Scene& scene = kit.Scene();
    InterfaceManager& interfaces = kit.Interfaces();
    // Runs whenever the controller needs a card, possibly long after BuildLayout has returned. It
    // therefore makes a LayoutKit of its own instead of capturing this one. The scene, the
    // interface manager and the screen are captured by reference and must outlive the controller's
    // use of the callback.
    elements.m_CreateMissionElement = [&scene, &interfaces, &screen](GameObject& parent) -> MissionElement&
    {
        LayoutKit cards(scene, interfaces);
        return MakeCard(cards, parent, screen);
    };

    auto& renew =
        kit.PillButton<UpdateMissionButton>(root, screen, "Mission_Renew", {0.5f, 0.0f}, {0.0f, 200.0f},
                                            {840.0f, 160.0f}, Style::INK_ON_DARK, Style::INK);
    // Spans 36 to 236 from the button's right edge, which is 184 to 384 right of its centre.
    GameObject& price =
        kit.PlacedNode(renew.GetGameObject(), "Price", {1.0f, 0.5f}, {-136.0f, 0.0f}, {200.0f, 96.0f});
    LayoutKit::Panel(price, Style::INK, 48.0f, false, false);
    GameObject& priceText = kit.TextNode(price, "Value", "", Style::NUMBER.Sized(40.0f), Style::INK_ON_DARK,
                                         {0.5f, 0.5f}, {0.0f, 0.0f}, {184.0f, 80.0f});
    // The label moves left to make room for the price beside it.
    for (auto* child : renew.GetGameObject().GetTransform().GetChildren())
    {
        // The label is found by the name PillButton gives it; under another name it would simply
        // stay where it was.
        if (child->GetGameObject().GetName() == "Label")
        {
            // From the button's centre the label now spans -372 to 148, which leaves 36 before the
            // price begins at 184.
            LayoutKit::Place(child->GetGameObject(), {0.5f, 0.5f}, {-112.0f, 0.0f}, {520.0f, 160.0f});
        }
    }
    auto& update = root.AddComponent<MissionUpdateController>();
    update.m_LocalizationUpdate = countdown.SelfRef<Tools::LocalizationDynamic>();
    update.m_UpdateValueText = LayoutKit::TextOf(priceText).SelfRef<Engine::UI::Text>();
    // Six hours: 6 times 3600 seconds.
    update.m_TimeMaxInSecond = 21600;
    // About what a set is worth: its missions pay about 1.05 times 20 diamonds beyond the same minutes on the
    // player's own boat (measured with `tidewake balance`).
    update.m_UpdateHardPrice = 20;

    // These references are what connects the screen to its controllers. MissionCanvas skips a
    // missing one without complaint, so forgetting this step would give a screen that opens but
    // has no cards or running countdown.
    screen.m_MissionElementController = elements.SelfRef<MissionElementController>();
    screen.m_MissionUpdateController = update.SelfRef<MissionUpdateController>();
}

} // namespace Brelto::Tidewake::Interfaces
