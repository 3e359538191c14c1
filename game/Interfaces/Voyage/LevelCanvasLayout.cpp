/*
 * Builds the voyage screen's node tree in code and wires its components to each other. BuildLayout
 * makes the header and the footer, then the sliding panel with its seven actions, the dock with
 * their buttons, the slides of the head-up display and the catch-up card. Each builder creates
 * nodes, adds a component and stores references in the level or in the MainActionController, which
 * run the screen later. The order counts: the footer takes the compass made by the header, the
 * slides look up finished parts by name, and later nodes lie over earlier ones.
 */
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "game/Interfaces/Buttons/ProfilButton.h"
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Kit/LocalizedNodes.h"
#include "game/Interfaces/Voyage/AccessoryAction.h"
#include "game/Interfaces/Voyage/AccessoryButton.h"
#include "game/Interfaces/Voyage/ActiveElementIndicator.h"
#include "game/Interfaces/Voyage/CatchUpBar.h"
#include "game/Interfaces/Voyage/ChangeButton.h"
#include "game/Interfaces/Voyage/ChangeCameraButton.h"
#include "game/Interfaces/Voyage/ChangeCameraButtonVisual.h"
#include "game/Interfaces/Voyage/CloseMainActionButton.h"
#include "game/Interfaces/Voyage/Compass.h"
#include "game/Interfaces/Voyage/CurrentElement.h"
#include "game/Interfaces/Voyage/DialInput.h"
#include "game/Interfaces/Voyage/EngineElement.h"
#include "game/Interfaces/Voyage/EngineElementButton.h"
#include "game/Interfaces/Voyage/EnginesAction.h"
#include "game/Interfaces/Voyage/EnginesButton.h"
#include "game/Interfaces/Voyage/FrontSailAction.h"
#include "game/Interfaces/Voyage/FrontSailBackButton.h"
#include "game/Interfaces/Voyage/FrontSailButton.h"
#include "game/Interfaces/Voyage/FrontSailElement.h"
#include "game/Interfaces/Voyage/FrontSailElementButton.h"
#include "game/Interfaces/Voyage/Fuel.h"
#include "game/Interfaces/Voyage/GaugeWearInGameVisual.h"
#include "game/Interfaces/Voyage/InGameTransition.h"
#include "game/Interfaces/Voyage/LevelCanvas.h"
#include "game/Interfaces/Voyage/LevelFooterController.h"
#include "game/Interfaces/Voyage/LevelHeaderController.h"
#include "game/Interfaces/Voyage/MainActionController.h"
#include "game/Interfaces/Voyage/MainActionTransition.h"
#include "game/Interfaces/Voyage/MainSailAction.h"
#include "game/Interfaces/Voyage/MainSailButton.h"
#include "game/Interfaces/Voyage/MainSailElement.h"
#include "game/Interfaces/Voyage/NauticalElement.h"
#include "game/Interfaces/Voyage/SOSAction.h"
#include "game/Interfaces/Voyage/SOSActionButton.h"
#include "game/Interfaces/Voyage/SOSButton.h"
#include "game/Interfaces/Voyage/SailTrimReadout.h"
#include "game/Interfaces/Voyage/StructureAction.h"
#include "game/Interfaces/Voyage/StructureButton.h"
#include "game/Interfaces/Voyage/VoyageLayoutParts.h"
#include "game/Interfaces/Voyage/WearEffect.h"
#include "game/Interfaces/Voyage/WeatherAction.h"
#include "game/Interfaces/Voyage/WeatherButton.h"
#include "game/Interfaces/Voyage/WeatherElement.h"
#include "game/Tools/AnimationController.h"
#include "game/Tools/InGameAnimation.h"
#include "game/Tools/LocalizationDynamic.h"
#include "game/Tools/LocalizationSpecificWord.h"
#include "game/Tools/MainActionAnimation.h"
#include "game/Tools/MoveYAnimation.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using Engine::GameObject;
using Parts = VoyageLayoutParts;
using Engine::UI::TextAlignment;

// Shared by the slot and the panel card, which must be the same size. The slot's centre is at 232
// + 380 = 612, so the open panel reaches from 232 to 992 above the screen's bottom.
constexpr float PANEL_HEIGHT = 760.0f;
// Measured from the screen's bottom. The dock is centred at 112, so BAR_Y - 112 = 0 puts the bar
// in the dock's middle; another value here shifts the bar inside the dock.
constexpr float BAR_Y = 112.0f;
// Seven buttons of 124 with gaps of 16 take 7 * 124 + 6 * 16 = 964, which fits the action bar's
// width of 1000. A larger size must keep within that width.
constexpr float ACTION_BUTTON = 124.0f;

// Dereferences without a check, so the node must already carry a T. It is used here on icon nodes
// to reach their Image.
template <typename T> T& Ref(GameObject& node)
{
    return *node.GetComponent<T>();
}

// The slide of the panel between its hidden and its open position.
MainActionTransition& Slide(LayoutKit& kit, GameObject& owner, GameObject& panel, bool show)
{
    GameObject& object = kit.Node(owner, show ? "ShowPanel" : "HidePanel");
    auto& controller = object.AddComponent<Tools::AnimationController>();
    auto& move = object.AddComponent<Tools::MoveYAnimation>();
    move.m_TargetNode = panel.SelfRef();
    // Showing runs from the hidden offset to 0 and hiding runs back from 0, where 0 is the panel's
    // open place in its slot. Both ends come from the same constant, so one slide starts where the
    // other stops.
    move.m_InitialPositionY = show ? MainActionController::CONTENT_HIDE_POSITION_Y : 0.0f;
    move.m_TargetPositionY = show ? 0.0f : MainActionController::CONTENT_HIDE_POSITION_Y;
    move.m_Duration = 0.35f;
    move.m_AnimationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    auto& marker = object.AddComponent<Tools::MainActionAnimation>();
    // The same duration as the move, so that both animations of the controller end together.
    // Change the two values as a pair.
    marker.m_Duration = 0.35f;
    controller.m_BaseAnimations = {move.SelfRef<Tools::BaseAnimation>(),
                                   marker.SelfRef<Tools::BaseAnimation>()};
    auto& transition = object.AddComponent<MainActionTransition>();
    transition.m_AnimationController = controller.SelfRef<Tools::AnimationController>();
    return transition;
}

// The head-up display coming in when sailing starts (its top band drops from above the screen, its bottom
// part rises from below) and going out the same way on arrival.
constexpr float HUD_SHOW_DURATION = Style::SCREEN_TRANSITION;
constexpr float HUD_HIDE_DURATION = 0.35f;
// Far enough to lift the lowest top part off the screen. The settings button ends at STATUS_BAR +
// 88 + 168 + 60 = STATUS_BAR + 316 below the top edge, so 420 clears it while STATUS_BAR is at
// most 104.
constexpr float HUD_TOP_SLIDE = 420.0f;
// The footer's upper edge is at 292 + 60 = 352, so the slide takes it to -108, below the screen.
// The dock, 224 high, goes to -236.
constexpr float HUD_BOTTOM_SLIDE = -460.0f;

// Builds one slide for the whole display: a move for each part found under the content, plus a
// marker, all run by one AnimationController. It must be called after the header, the footer, the
// panel slot and the dock exist, because a part that is not there yet is left out without notice.
InGameTransition& HudSlide(LayoutKit& kit, GameObject& content, bool show)
{
    // The parts are gathered before the transition's node is added to the same content, so the
    // loop does not walk the list of children while it grows.
    std::vector<GameObject*> parts;
    for (Engine::Transform* child : content.GetTransform().GetChildren())
    {
        // These names must match the ones given to the nodes in BuildHeader, BuildFooter and
        // BuildLayout. A renamed part would stay in place while the others slide. The slot is
        // listed rather than the panel, since the panel's own offset belongs to the panel slide.
        const std::string& name = child->GetGameObject().GetName();
        if (name == "Distance" || name == "Compass" || name == "Settings" || name == "Footer" ||
            name == "PanelSlot" || name == "Dock")
        {
            parts.push_back(&child->GetGameObject());
        }
    }
    GameObject& object = kit.Node(content, show ? "ShowInGame" : "HideInGame");
    auto& controller = object.AddComponent<Tools::AnimationController>();
    const float duration = show ? HUD_SHOW_DURATION : HUD_HIDE_DURATION;
    for (GameObject* part : parts)
    {
        // The three parts anchored to the top edge leave upwards; the footer, the panel slot and
        // the dock leave downwards.
        const bool top =
            part->GetName() == "Distance" || part->GetName() == "Compass" || part->GetName() == "Settings";
        const float away = top ? HUD_TOP_SLIDE : HUD_BOTTOM_SLIDE;
        auto& move = object.AddComponent<Tools::MoveYAnimation>();
        move.m_TargetNode = part->SelfRef();
        // The positions are offsets from the part's laid-out place. On showing, the footer runs
        // from -460 to 0, and on hiding from 0 to -460.
        move.m_InitialPositionY = show ? away : 0.0f;
        move.m_TargetPositionY = show ? 0.0f : away;
        move.m_Duration = duration;
        move.m_AnimationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        controller.m_BaseAnimations.push_back(move.SelfRef<Tools::BaseAnimation>());
    }
    // InGameTransition is a MarkerTransition on this animation type, so the marker belongs in the
    // controller's list beside the moves. It has their duration and so ends with them.
    auto& marker = object.AddComponent<Tools::InGameAnimation>();
    marker.m_Duration = duration;
    controller.m_BaseAnimations.push_back(marker.SelfRef<Tools::BaseAnimation>());
    auto& transition = object.AddComponent<InGameTransition>();
    transition.m_AnimationController = controller.SelfRef<Tools::AnimationController>();
    return transition;
}

// An action's root inside the panel card, with its title.
GameObject& ActionRoot(LayoutKit& kit, GameObject& card, const std::string& name, const std::string& titleKey,
                       const std::string& icon)
{
    // The root fills the card, so the actions' roots lie on top of one another and share the same
    // place for icon and title.
    GameObject& root = LayoutKit::Stretch(kit.Node(card, name));
    kit.Icon(root, icon, Style::ACCENT, {0.0f, 1.0f}, {96.0f, -76.0f}, 64.0f);
    kit.TextNode(root, "Title", titleKey, Style::HEADING.Sized(48.0f), Style::INK, {0.0f, 1.0f},
                 {460.0f, -76.0f}, {640.0f, 80.0f}, TextAlignment::Left);
    // Hidden from the start, as the actions share one card and would otherwise be drawn over each
    // other.
    root.SetActive(false);
    return root;
}

// The offset places the middle of the box, not the start of the text. A left-aligned caption
// therefore needs half its box width added to the wanted left edge.
void Caption(LayoutKit& kit, GameObject& parent, const std::string& key, glm::vec2 anchor, glm::vec2 offset,
             glm::vec2 box, TextAlignment alignment = TextAlignment::Center)
{
    kit.TextNode(parent, "Caption", key, Style::CAPTION, Style::INK_SOFT, anchor, offset, box, alignment);
}

// The action and its element sit on the same root node. The action receives the pointer from the
// dial, while the element holds the nodes that show the angle, the slider and the condition.
void BuildMainSail(LayoutKit& kit, GameObject& card, MainActionController& controller)
{
    GameObject& root = ActionRoot(kit, card, "MainSailAction", "Action_MainSail", "mdi-flag-triangle");
    auto& action = root.AddComponent<MainSailAction>();
    action.m_Root = root.SelfRef();
    auto& element = root.AddComponent<MainSailElement>();
    action.m_MainSailElement = element.SelfRef<MainSailElement>();
    const Parts::Dial dial = Parts::SailDial(kit, root, {0.5f, 1.0f}, {0.0f, -276.0f}, 210.0f);
    element.m_Center = dial.m_Center->SelfRef();
    element.m_AngleValue = dial.m_Angle->SelfRef<Engine::UI::Text>();
    auto& input = dial.m_Root->AddComponent<DialInput>();
    input.m_Centre = LayoutKit::Rect(*dial.m_CentreNode).SelfRef<Engine::UI::RectTransform>();
    // The lambda outlives this function. Capturing the reference binds it to the component itself,
    // so it stays valid as long as the action on the root exists.
    input.m_OnPointer = [&action](glm::vec2 offset)
    {
        action.UpdateAngle(offset);
    };
    Caption(kit, root, "Action_DialHint", {0.5f, 1.0f}, {0.0f, -426.0f}, {840.0f, 48.0f});
    // This slider is built with 0 and 6, the front sail's with 0 and 1. The two values are on
    // different scales and must not be exchanged between the sails.
    auto& slider = Parts::Slider(kit, root, {0.5f, 1.0f}, {0.0f, -494.0f}, 840.0f, 0.0f, 6.0f, true);
    element.m_Slider = slider.SelfRef<Engine::UI::Slider>();
    // The box is 260 wide around 172, so the text starts 42 from the left edge. The caption of the
    // other end mirrors it with -172 and right alignment.
    Caption(kit, root, "Action_Furled", {0.0f, 1.0f}, {172.0f, -556.0f}, {260.0f, 44.0f},
            TextAlignment::Left);
    Caption(kit, root, "Action_Full", {1.0f, 1.0f}, {-172.0f, -556.0f}, {260.0f, 44.0f},
            TextAlignment::Right);
    auto& gauge = Parts::Gauge(kit, root, {0.5f, 0.0f}, {0.0f, 64.0f}, 840.0f);
    element.m_GaugeWearInGameVisual = gauge.SelfRef<GaugeWearInGameVisual>();
    Caption(kit, root, "Action_Condition", {0.0f, 0.0f}, {232.0f, 116.0f}, {320.0f, 44.0f},
            TextAlignment::Left);
    controller.m_MainSailAction = action.SelfRef<MainSailAction>();
}

// Two views share this action's root: the list of three slots, where a sail is chosen, and the
// trim view with one dial, one slider and one gauge. These controls belong to the action, not to a
// slot, so the three sails use the same set.
void BuildFrontSail(LayoutKit& kit, GameObject& card, LevelCanvas& level, MainActionController& controller)
{
    GameObject& root = ActionRoot(kit, card, "FrontSailAction", "Action_FrontSail", "mdi-flag-variant");
    auto& action = root.AddComponent<FrontSailAction>();
    action.m_Root = root.SelfRef();
    // The inset of 140 at the top keeps the list below the title, whose box ends 76 + 40 = 116
    // under the panel's edge.
    GameObject& list = LayoutKit::Stretch(kit.Node(root, "SailList"), {0.0f, 0.0f}, {0.0f, 140.0f});
    Caption(kit, list, "Action_ChooseSail", {0.5f, 1.0f}, {0.0f, -24.0f}, {840.0f, 48.0f});
    // Slots 0, 1 and 2 are centred at x = -300, 0 and 300. At a width of 280 this leaves 20
    // between neighbours.
    for (int slot = 0; slot < 3; ++slot)
    {
        GameObject& node =
            kit.PlacedNode(list, "SailSlot", {0.5f, 0.5f},
                           {(static_cast<float>(slot) - 1.0f) * 300.0f, -20.0f}, {280.0f, 480.0f});
        auto& button =
            kit.Button<FrontSailElementButton>(node, level, Style::SURFACE_SOFT, Style::RADIUS_SMALL, false);
        // The element lies on the same node as its button and keeps a reference to it, because the
        // click event is shared by the three slots and the element has to know which sender is its
        // own.
        auto& element = node.AddComponent<FrontSailElement>();
        element.m_FrontSailElementButton = button.SelfRef<FrontSailElementButton>();
        // The slot has two faces: this one, with the picture, name, rank and condition of a sail,
        // and the one named Empty. The element holds them as m_Active and m_NoActive.
        GameObject& active = LayoutKit::Stretch(kit.Node(node, "Sail"));
        GameObject& picture = kit.Icon(active, "", Style::ACCENT, {0.5f, 1.0f}, {0.0f, -120.0f}, 150.0f);
        element.m_Image = Ref<Engine::UI::Image>(picture).SelfRef<Engine::UI::Image>();
        element.m_Name = Parts::Value(kit, active, "Name", 34.0f, Style::INK, {0.5f, 1.0f}, {0.0f, -250.0f},
                                      {250.0f, 56.0f})
                             .SelfRef<Engine::UI::Text>();
        element.m_Rank = Parts::Value(kit, active, "Rank", 32.0f, Style::ACCENT, {0.5f, 1.0f},
                                      {0.0f, -304.0f}, {200.0f, 48.0f}, false)
                             .SelfRef<Engine::UI::Text>();
        element.m_GaugeWearInGameVisual =
            Parts::Gauge(kit, active, {0.5f, 0.0f}, {0.0f, 64.0f}, 240.0f).SelfRef<GaugeWearInGameVisual>();
        element.m_Active = active.SelfRef();
        GameObject& empty = LayoutKit::Stretch(kit.Node(node, "Empty"));
        kit.Icon(empty, "mdi-flag-outline", Style::TRACK, {0.5f, 0.5f}, {0.0f, 60.0f}, 140.0f);
        kit.TextNode(empty, "Label", "Action_EmptySlot", Style::BODY_MEDIUM.Sized(34.0f), Style::INK_SOFT,
                     {0.5f, 0.5f}, {0.0f, -70.0f}, {250.0f, 100.0f});
        element.m_NoActive = empty.SelfRef();
        // The slot number is the index in the action's array, so the order on the screen from left
        // to right is the order of the elements.
        action.m_FrontSailElements[static_cast<std::size_t>(slot)] = element.SelfRef<FrontSailElement>();
    }
    action.m_ElementContainer = list.SelfRef();

    GameObject& trim = LayoutKit::Stretch(kit.Node(root, "Trim"));
    // Stands to the left of the panel's close button. This one covers 160 to 280 from the right
    // edge and the close button 20 to 140, which leaves 20 between them.
    kit.RoundButton<FrontSailBackButton>(trim, level, "mdi-arrow-left", {1.0f, 1.0f}, {-220.0f, -76.0f},
                                         120.0f, Style::SURFACE_SOFT, Style::INK);
    action.m_CurrentName = Parts::Value(kit, trim, "SailName", 36.0f, Style::ACCENT, {0.5f, 1.0f},
                                        {0.0f, -150.0f}, {600.0f, 56.0f})
                               .SelfRef<Engine::UI::Text>();
    const Parts::Dial dial = Parts::SailDial(kit, trim, {0.5f, 1.0f}, {0.0f, -340.0f}, 200.0f);
    action.m_Center = dial.m_Center->SelfRef();
    action.m_AngleValue = dial.m_Angle->SelfRef<Engine::UI::Text>();
    auto& input = dial.m_Root->AddComponent<DialInput>();
    input.m_Centre = LayoutKit::Rect(*dial.m_CentreNode).SelfRef<Engine::UI::RectTransform>();
    // The pointer goes to the action and not to a slot, since the dial is shared; a
    // FrontSailElement takes the slider's value only while it is the chosen one.
    input.m_OnPointer = [&action](glm::vec2 offset)
    {
        action.UpdateAngle(offset);
    };
    auto& slider = Parts::Slider(kit, trim, {0.5f, 1.0f}, {0.0f, -548.0f}, 840.0f, 0.0f, 1.0f, false);
    action.m_Slider = slider.SelfRef<Engine::UI::Slider>();
    Caption(kit, trim, "Action_Furled", {0.0f, 1.0f}, {160.0f, -610.0f}, {260.0f, 44.0f},
            TextAlignment::Left);
    Caption(kit, trim, "Action_Full", {1.0f, 1.0f}, {-160.0f, -610.0f}, {260.0f, 44.0f},
            TextAlignment::Right);
    action.m_GaugeWearInGameVisual =
        Parts::Gauge(kit, trim, {0.5f, 0.0f}, {0.0f, 72.0f}, 840.0f).SelfRef<GaugeWearInGameVisual>();
    action.m_SystemContainer = trim.SelfRef();
    // The action opens on the list of slots, so the trim view starts hidden.
    trim.SetActive(false);
    controller.m_FrontSailAction = action.SelfRef<FrontSailAction>();
}

// Builds one engine's card and returns its component, which the caller stores. The port and the
// starboard engine differ just in x and in the name's key, so a change here reaches both.
EngineElement& EngineCard(LayoutKit& kit, GameObject& root, LevelCanvas& level, float x,
                          const std::string& key)
{
    GameObject& node =
        kit.Card(root, "Engine", {0.5f, 1.0f}, {x, -290.0f}, {456.0f, 296.0f}, Style::SURFACE_SOFT);
    auto& engine = node.AddComponent<EngineElement>();
    kit.TextNode(node, "Name", key, Style::BODY_BOLD.Sized(36.0f), Style::INK, {0.0f, 1.0f}, {180.0f, -48.0f},
                 {300.0f, 56.0f}, TextAlignment::Left);
    GameObject& dialFace =
        kit.PlacedNode(node, "Tachometer", {0.0f, 0.5f}, {112.0f, -4.0f}, {144.0f, 144.0f});
    LayoutKit::Panel(dialFace, Style::SURFACE, 80.0f, false, false);
    // The scale: a tick every quarter of the needle's sweep, from stopped (left) to full revolutions (up),
    // the ends longer.
    for (int tick = 0; tick <= 4; ++tick)
    {
        // The tick number divides the needle's sweep into quarters: tick 0 lies at the minimum
        // angle, tick 2 halfway and tick 4 at the maximum. Using the needle's own limits keeps the
        // scale true if they change.
        const float angle =
            EngineElement::SPEED_MIN_ANGLE_INDICATOR +
            (EngineElement::SPEED_MAX_ANGLE_INDICATOR - EngineElement::SPEED_MIN_ANGLE_INDICATOR) *
                static_cast<float>(tick) / 4.0f;
        const bool end = tick == 0 || tick == 4;
        // The spoke has no size and sits in the dial's centre, so turning it swings the mark
        // around the centre instead of turning the mark on the spot.
        GameObject& spoke = kit.PlacedNode(dialFace, "Tick", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        spoke.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle});
        // Both kinds of mark end at the same radius of 64: 54 + 10 for the long ones and 58 + 6
        // for the short ones. That stays inside the face, whose radius is 72.
        GameObject& mark = kit.PlacedNode(spoke, "Mark", {0.5f, 0.5f}, {end ? 54.0f : 58.0f, 0.0f},
                                          {end ? 20.0f : 12.0f, end ? 6.0f : 4.0f});
        LayoutKit::Panel(mark, Style::INK.WithAlpha(end ? 0.7f : 0.4f), 2.0f, false, false);
    }
    // Like the spokes, the needle is a point in the centre that carries its bar. The bar is 64
    // long and shifted by 32, so it starts at the centre and its tip meets the outer end of the
    // ticks.
    GameObject& needle = kit.PlacedNode(dialFace, "Needle", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    GameObject& bar = kit.PlacedNode(needle, "Bar", {0.5f, 0.5f}, {32.0f, 0.0f}, {64.0f, 10.0f});
    LayoutKit::Panel(bar, Style::WARNING, 5.0f, false, false);
    // Starts on the mark for a stopped engine, in step with the switch, which starts on its Off
    // face.
    needle.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, EngineElement::SPEED_MIN_ANGLE_INDICATOR});
    engine.m_SpeedIndicator = needle.SelfRef();
    engine.m_LocalizationSpeed = Parts::Value(kit, node, "Speed", 32.0f, Style::INK_SOFT, {0.0f, 0.5f},
                                              {330.0f, 56.0f}, {220.0f, 48.0f}, false)
                                     .SelfRef<Engine::UI::Text>();
    GameObject& switchNode = kit.PlacedNode(node, "Switch", {1.0f, 0.5f}, {-96.0f, -28.0f}, {136.0f, 120.0f});
    auto& button = kit.Button<EngineElementButton>(switchNode, level, Style::SURFACE, 60.0f, true);
    engine.m_EngineElementButton = button.SelfRef<EngineElementButton>();
    // The On face has its own filled background, the Off face just an icon on the button's
    // surface. The engine element holds both nodes, and On is hidden below so that one shows at a
    // time.
    GameObject& on = LayoutKit::Stretch(kit.Node(switchNode, "On"));
    LayoutKit::Panel(on, Style::HIGHLIGHT, 60.0f, false, false);
    kit.Icon(on, "mdi-power", Style::INK_ON_DARK, {0.5f, 0.5f}, {0.0f, 0.0f}, 64.0f);
    GameObject& off = LayoutKit::Stretch(kit.Node(switchNode, "Off"));
    kit.Icon(off, "mdi-power", Style::INK, {0.5f, 0.5f}, {0.0f, 0.0f}, 64.0f);
    on.SetActive(false);
    engine.m_On = on.SelfRef();
    engine.m_Off = off.SelfRef();
    engine.m_GaugeWearInGameVisual =
        Parts::Gauge(kit, node, {0.5f, 0.0f}, {0.0f, 30.0f}, 400.0f).SelfRef<GaugeWearInGameVisual>();
    return engine;
}

void BuildEngines(LayoutKit& kit, GameObject& card, LevelCanvas& level, MainActionController& controller)
{
    GameObject& root = ActionRoot(kit, card, "EnginesAction", "Action_Engines", "mdi-engine");
    auto& action = root.AddComponent<EnginesAction>();
    action.m_Root = root.SelfRef();
    // The cards are 456 wide and centred 236 to each side of the middle, which leaves 16 between
    // them. Port is the first engine and lies on the left.
    action.m_FirstEngine =
        EngineCard(kit, root, level, -236.0f, "Action_PortEngine").SelfRef<EngineElement>();
    action.m_SecondEngine =
        EngineCard(kit, root, level, 236.0f, "Action_StarboardEngine").SelfRef<EngineElement>();
    // The row fills the space between the engine cards, which end 438 below the panel's top, and
    // the systems, which begin at 536. At 64 high around 484 it covers 452 to 516.
    GameObject& fuelRow = kit.PlacedNode(root, "Fuel", {0.5f, 1.0f}, {0.0f, -484.0f}, {936.0f, 64.0f});
    auto& fuel = fuelRow.AddComponent<Fuel>();
    kit.Icon(fuelRow, "mdi-gas-station", Style::ACCENT, {0.0f, 0.5f}, {32.0f, 0.0f}, 52.0f);
    // Parts::Bar returns the fill rather than the track behind it. Fuel::ManageVisual scales this
    // node in x, so a reference to the track would shrink the whole bar.
    fuel.m_SliderFuel =
        Parts::Bar(kit, fuelRow, {0.0f, 0.5f}, {370.0f, 0.0f}, {600.0f, 28.0f}, Style::COIN, Style::TRACK)
            .SelfRef();
    fuel.m_FuelText = Parts::Value(kit, fuelRow, "Left", 36.0f, Style::INK, {1.0f, 0.5f}, {-190.0f, 0.0f},
                                   {100.0f, 56.0f}, true, 2)
                          .SelfRef<Engine::UI::Text>();
    // The slash is written straight into the text and is not a localisation key. Its box of 24
    // fits between the fuel left, which ends 140 from the right edge, and the tank size, which
    // begins at 106.
    LayoutKit::TextOf(kit.TextNode(fuelRow, "Slash", "", Style::BODY.Sized(36.0f), Style::INK_SOFT,
                                   {1.0f, 0.5f}, {-128.0f, 0.0f}, {24.0f, 56.0f}))
        .m_Text.assign(1, '/');
    fuel.m_MaxFuelText = Parts::Value(kit, fuelRow, "Tank", 36.0f, Style::INK_SOFT, {1.0f, 0.5f},
                                      {-56.0f, 0.0f}, {100.0f, 56.0f}, false, 0)
                             .SelfRef<Engine::UI::Text>();
    action.m_Fuel = fuel.SelfRef<Fuel>();
    GameObject& systems = kit.PlacedNode(root, "Systems", {0.5f, 0.0f}, {0.0f, 128.0f}, {936.0f, 192.0f});
    action.m_EngineSystemElements.m_Parent = systems.SelfRef();
    // The builder is stored and can run after this function has returned, so it holds its own copy
    // of the kit. It is mutable because the kit's helpers take the kit by non-const reference.
    action.m_EngineSystemElements.m_RowBuilder =
        [kit](GameObject& row, EngineSystemElement& element, int index) mutable
    {
        const int column = index % 4;
        const int line = index / 4;
        LayoutKit::Place(
            row, {0.0f, 1.0f},
            {117.0f + 234.0f * static_cast<float>(column), -46.0f - 96.0f * static_cast<float>(line)},
            {222.0f, 88.0f});
        LayoutKit::Panel(row, Style::SURFACE_SOFT, Style::RADIUS_SMALL, false, false);
        element.m_Name =
            Parts::Value(kit, row, "Name", 26.0f, Style::INK, {0.5f, 1.0f}, {0.0f, -24.0f}, {200.0f, 36.0f})
                .SelfRef<Engine::UI::Text>();
        element.m_GaugeWearInGameVisual =
            Parts::Gauge(kit, row, {0.5f, 0.0f}, {0.0f, 22.0f}, 196.0f).SelfRef<GaugeWearInGameVisual>();
    };
    controller.m_EnginesAction = action.SelfRef<EnginesAction>();
}

// Four columns stand for the sections of the day, each with its weather. Over them lie two sets of
// discs, wind and current, at the same places, so that the switch at the bottom swaps one set for
// the other without moving anything else.
void BuildWeather(LayoutKit& kit, GameObject& card, LevelCanvas& level, MainActionController& controller)
{
    GameObject& root = ActionRoot(kit, card, "WeatherAction", "Action_Weather", "mdi-weather-partlycloudy");
    auto& action = root.AddComponent<WeatherAction>();
    action.m_Root = root.SelfRef();
    action.m_LocalizationDay = Parts::Value(kit, root, "Day", 40.0f, Style::INK, {0.0f, 1.0f},
                                            {200.0f, -170.0f}, {300.0f, 60.0f}, true, 0)
                                   .SelfRef<Engine::UI::Text>();
    action.m_Slider = Parts::Bar(kit, root, {1.0f, 1.0f}, {-330.0f, -170.0f}, {560.0f, 24.0f},
                                 Style::PROGRESS, Style::TRACK)
                          .SelfRef();
    // The order here is the order of m_WeatherElements, m_NauticalElements and m_CurrentElements,
    // because the loops below append one entry for each column from left to right. Reordering the
    // names alone would put the values under the wrong section.
    const char* sections[] = {"Section_Night", "Section_Morning", "Section_Afternoon", "Section_Evening"};
    auto columnX = [](int k)
    {
        // Centres the four columns on the middle of the panel: k = 0 to 3 gives -342, -114, 114
        // and 342. The cards are 212 wide, so 16 remains between them.
        return (static_cast<float>(k) - 1.5f) * 228.0f;
    };
    for (int k = 0; k < 4; ++k)
    {
        GameObject& column = kit.Card(root, "Section", {0.5f, 1.0f}, {columnX(k), -390.0f}, {212.0f, 380.0f},
                                      Style::SURFACE_SOFT);
        kit.TextNode(column, "Name", sections[k], Style::CAPTION, Style::INK_SOFT, {0.5f, 1.0f},
                     {0.0f, -36.0f}, {200.0f, 44.0f});
        auto& weather = kit.Icon(column, "", Style::INK_ON_DARK, {0.5f, 1.0f}, {0.0f, -110.0f}, 84.0f)
                            .AddComponent<WeatherElement>();
        // The WeatherElement was added to the icon's own node, so the image it changes is found on
        // the same object.
        weather.m_Image = Ref<Engine::UI::Image>(weather.GetGameObject()).SelfRef<Engine::UI::Image>();
        weather.m_Name = WeatherElement::NameNode(kit, column, {0.5f, 1.0f}, {0.0f, -178.0f}, 200.0f)
                             .SelfRef<Tools::LocalizationSpecificWord>();
        action.m_WeatherElements.push_back(weather.SelfRef<WeatherElement>());
    }
    // The wind and the current views lie over the columns, one shown at a time.
    GameObject& wind = LayoutKit::Stretch(kit.Node(root, "Wind"));
    // Two holders instead of eight single nodes to switch: hiding one holder takes its four discs
    // and their power texts away together.
    GameObject& current = LayoutKit::Stretch(kit.Node(root, "Current"));
    for (int k = 0; k < 4; ++k)
    {
        const float x = columnX(k);
        for (int view = 0; view < 2; ++view)
        {
            GameObject& holder = view == 0 ? wind : current;
            // The disc and the text under it belong to the holder, not to the column's card, and
            // are placed to fall inside it. The card reaches from 200 to 580 below the panel's
            // top, the disc from 404 to 508 and the text from 518 to 562.
            GameObject& disc = kit.PlacedNode(holder, "Disc", {0.5f, 1.0f}, {x, -456.0f}, {104.0f, 104.0f});
            auto& background = LayoutKit::Panel(disc, Style::HIGHLIGHT, 52.0f, false, false);
            GameObject& arrow = kit.Icon(disc, "", Style::INK_ON_DARK, {0.5f, 0.5f}, {0.0f, 0.0f}, 72.0f);
            auto& power = Parts::Value(kit, holder, "Power", 32.0f, Style::INK, {0.5f, 1.0f}, {x, -540.0f},
                                       {200.0f, 44.0f});
            // One line that may shrink from 32 to 24, so that a longer power text keeps to its box
            // instead of breaking onto a second line over the card's edge.
            power.m_Wrap = false;
            power.m_AutoSize = true;
            power.m_FontSizeMin = 24.0f;
            power.m_FontSizeMax = 32.0f;
            if (view == 0)
            {
                auto& icon = disc.AddComponent<NauticalElement>();
                icon.m_Image = Ref<Engine::UI::Image>(arrow).SelfRef<Engine::UI::Image>();
                icon.m_Background = background.SelfRef<Engine::UI::Image>();
                icon.m_Power = power.SelfRef<Engine::UI::Text>();
                action.m_NauticalElements.push_back(icon.SelfRef<NauticalElement>());
            }
            else
            {
                auto& icon = disc.AddComponent<CurrentElement>();
                icon.m_Image = Ref<Engine::UI::Image>(arrow).SelfRef<Engine::UI::Image>();
                icon.m_Background = background.SelfRef<Engine::UI::Image>();
                icon.m_Power = power.SelfRef<Engine::UI::Text>();
                action.m_CurrentElements.push_back(icon.SelfRef<CurrentElement>());
            }
        }
    }
    action.m_NauticalRoot = wind.SelfRef();
    action.m_CurrentRoot = current.SelfRef();
    // The wind shows first. This must agree with the switch, whose visible face at the start is
    // the one that offers the current.
    current.SetActive(false);
    GameObject& switchNode = kit.PlacedNode(root, "Switch", {0.5f, 0.0f}, {0.0f, 72.0f}, {520.0f, 112.0f});
    auto& change = kit.Button<ChangeButton>(switchNode, level, Style::PRIMARY_ACTION, 56.0f, true);
    (void)change;
    // A MainActionButton is used here for its two faces alone. The press itself is handled by the
    // ChangeButton on the same node, and the action reaches the faces through
    // m_NauticalActionButton.
    auto& faces = switchNode.AddComponent<MainActionButton>();
    // Each face is named after what a press brings, not after what is on view: ShowCurrent stands
    // while the wind is shown.
    GameObject& windFace = LayoutKit::Stretch(kit.Node(switchNode, "ShowCurrent"));
    kit.TextNode(windFace, "Label", "Action_ShowCurrent", Style::BUTTON.Sized(40.0f), Style::INK_ON_DARK,
                 {0.5f, 0.5f}, {0.0f, 0.0f}, {480.0f, 80.0f});
    GameObject& currentFace = LayoutKit::Stretch(kit.Node(switchNode, "ShowWind"));
    kit.TextNode(currentFace, "Label", "Action_ShowWind", Style::BUTTON.Sized(40.0f), Style::INK_ON_DARK,
                 {0.5f, 0.5f}, {0.0f, 0.0f}, {480.0f, 80.0f});
    currentFace.SetActive(false);
    faces.m_MainVisual = windFace.SelfRef();
    faces.m_CloseVisual = currentFace.SelfRef();
    action.m_NauticalActionButton = faces.SelfRef<MainActionButton>();
    controller.m_WeatherAction = action.SelfRef<WeatherAction>();
}

// A card of a panel's element grid: the element's name and its condition in per cent over its condition
// bar and wear marks, as wide as the grid's cell (one column for a few elements, two for more).
template <typename T> void ElementCard(LayoutKit& kit, GameObject& card, T& element)
{
    LayoutKit::Panel(card, Style::SURFACE_SOFT, Style::RADIUS_SMALL, false, false);
    GameObject& name = kit.Node(card, "Name");
    // Insets instead of a fixed size, so the name follows the width of the grid's cell. The 150 on
    // the right is held back for the percentage, and the 60 at the bottom for the gauge, which
    // takes up 20 to 60.
    LayoutKit::Stretch(name, {28.0f, 60.0f}, {150.0f, 12.0f});
    auto& nameText =
        LayoutKit::Label(name, "", Style::BODY_BOLD.Sized(34.0f), Style::INK, TextAlignment::Left);
    // A long name stays on one line and shrinks from 34 down to 24 to fit the narrower cards of
    // the two-column grid.
    nameText.m_Wrap = false;
    nameText.m_AutoSize = true;
    nameText.m_FontSizeMin = 24.0f;
    nameText.m_FontSizeMax = 34.0f;
    element.m_Name = nameText.SelfRef<Engine::UI::Text>();
    GameObject& percent = kit.PlacedNode(card, "Condition", {1.0f, 1.0f}, {-88.0f, -38.0f}, {140.0f, 52.0f});
    auto& percentText =
        LayoutKit::Label(percent, "", Style::NUMBER.Sized(32.0f), Style::INK, TextAlignment::Right);
    percentText.m_Wrap = false;

    GameObject& gaugeNode = kit.Node(card, "Gauge");
    auto& gaugeRect = LayoutKit::Rect(gaugeNode);
    // Anchored along the whole lower edge, so the size's x is a difference from the card's width:
    // -56 leaves 28 on each side. A card 460 wide gets a gauge of 404.
    gaugeRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    gaugeRect.m_Pivot = {0.5f, 0.0f};
    gaugeRect.m_AnchoredPosition = {0.0f, 20.0f};
    gaugeRect.m_SizeDelta = {-56.0f, 40.0f};
    auto& gauge = gaugeNode.AddComponent<GaugeWearInGameVisual>();
    GameObject& track = kit.Node(gaugeNode, "Bar");
    // The 112 on the right leaves room for the wear marks, which are 96 wide, and a gap of 16. The
    // insets of 8 above and below make the bar 24 high, and its radius of 12 rounds the ends
    // fully.
    LayoutKit::Stretch(track, {0.0f, 8.0f}, {112.0f, 8.0f});
    LayoutKit::Panel(track, Style::TRACK, 12.0f, false, false);
    GameObject& fill = LayoutKit::Stretch(kit.Node(track, "Fill"));
    // The gauge shows the condition by scaling the fill in x. With the pivot on the left edge, a
    // ratio of 0.25 covers the left quarter; with a centred pivot the bar would shrink towards its
    // middle.
    LayoutKit::Rect(fill).m_Pivot = {0.0f, 0.5f};
    auto& fillImage = LayoutKit::Panel(fill, Style::CONDITION, 12.0f, false, false);
    gauge.m_Fill = fill.SelfRef();
    gauge.m_FillImage = fillImage.SelfRef<Engine::UI::Image>();
    // The percentage lies on the card, outside the gauge's node, but the gauge writes it, so that
    // the figure and the bar come from the same ratio.
    gauge.m_Percent = percentText.SelfRef<Engine::UI::Text>();
    GameObject& marks = kit.PlacedNode(gaugeNode, "WearMarks", {1.0f, 0.5f}, {-48.0f, 0.0f}, {96.0f, 40.0f});
    auto& effect = marks.AddComponent<WearEffect>();
    effect.m_Root = marks.SelfRef();
    // The flames are centred at 16, 48 and 80 and are 32 wide, so three fill the 96 of the marks'
    // node exactly. A fourth would need a wider node and a larger inset for the bar.
    for (int index = 0; index < 3; ++index)
    {
        GameObject& flame = kit.Icon(marks, "mdi-fire", Style::WARNING, {0.0f, 0.5f},
                                     {16.0f + 32.0f * static_cast<float>(index), 0.0f}, 32.0f);
        effect.m_WearEffects.push_back(flame.SelfRef());
        flame.SetActive(false);
    }
    // The flames and the node that holds them are hidden separately, so both must be switched on
    // before a mark can be seen.
    marks.SetActive(false);
    gauge.m_WearEffect = effect.SelfRef<WearEffect>();
    element.m_GaugeWearInGameVisual = gauge.SelfRef<GaugeWearInGameVisual>();
}

// Builds a panel that is a plain list of elements, used for the structure and the accessories. The
// two action classes name their rows differently, so the caller passes a pointer to the member,
// and the template fills in that member's parent and row builder.
template <typename ActionT, typename ElementT>
ActionT& BuildElementList(LayoutKit& kit, GameObject& card, const std::string& name,
                          const std::string& titleKey, const std::string& icon,
                          ElementRows<ElementT> ActionT::*rows)
{
    GameObject& root = ActionRoot(kit, card, name, titleKey, icon);
    auto& action = root.AddComponent<ActionT>();
    action.m_Root = root.SelfRef();
    // The elements fill the panel under its title: a few in one column of wide cards, more in two columns.
    LayoutGroup& grid = kit.Grid(root, "Rows", {0.5f, 1.0f}, {0.0f, -148.0f}, 936.0f, 1, 120.0f, 16.0f);
    // With the pivot on its upper edge the grid keeps its start at 148 below the panel's top and
    // grows downwards as rows are added.
    LayoutKit::Rect(grid.GetGameObject()).m_Pivot = {0.5f, 1.0f};
    // Four rows of 120 with gaps of 16 take 528 and end at 676 of the panel's 760. A fifth in the
    // same column would end at 812, so from five elements on there are two columns, which hold
    // eight in the same height.
    grid.m_ColumnsFor = [](int count)
    {
        return count <= 4 ? 1 : 2;
    };
    (action.*rows).m_Parent = grid.GetGameObject().SelfRef();
    (action.*rows).m_RowBuilder = [kit](GameObject& row, ElementT& element, int) mutable
    {
        ElementCard(kit, row, element);
    };
    return action;
}

// Builds the distress call's panel: a warning badge, the explanation, the price and the button
// that makes the call. The action keeps a reference to the price alone, as its text changes, while
// the badge and the explanation stay as built.
void BuildSOS(LayoutKit& kit, GameObject& card, LevelCanvas& level, MainActionController& controller)
{
    GameObject& root = ActionRoot(kit, card, "SOSAction", "Action_SOS", "mdi-alert-octagon");
    auto& action = root.AddComponent<SOSAction>();
    action.m_Root = root.SelfRef();
    kit.Badge(root, "mdi-alert-octagon", {0.5f, 1.0f}, {0.0f, -220.0f}, 136.0f, 84.0f,
              Style::WARNING.WithAlpha(0.2f), Style::WARNING);
    kit.TextNode(root, "Text", "Action_SOSText", Style::BODY, Style::INK, {0.5f, 1.0f}, {0.0f, -376.0f},
                 {840.0f, 144.0f});
    action.m_Price = LocalizedNodes::Dynamic(kit, root, "Price", "SOS_Price", Style::BODY_BOLD, Style::INK,
                                             {0.5f, 1.0f}, {0.0f, -500.0f}, {840.0f, 64.0f})
                         .SelfRef<Tools::LocalizationDynamic>();
    // The button is not stored in the action. What a press does depends on the SOSButton class
    // given as the template argument.
    kit.PillButton<SOSButton>(root, level, "Action_SOSCall", {0.5f, 0.0f}, {0.0f, 120.0f}, {840.0f, 144.0f},
                              Style::WARNING);
    controller.m_SOSAction = action.SelfRef<SOSAction>();
}

// Adds one round button to the action bar. ButtonT decides which action it opens and must have the
// members m_MainVisual and m_CloseVisual; the index sets its place and, for the last one, the
// warning colours.
template <typename ButtonT>
void ActionButton(LayoutKit& kit, GameObject& bar, LevelCanvas& level, const std::string& icon, int index)
{
    // Index 3 is the middle of seven. The step is 124 + 16 = 140, so index 0 lies at -420 and
    // index 6 at 420. An added button needs a new middle index as well.
    const float x = (static_cast<float>(index) - 3.0f) * (ACTION_BUTTON + 16.0f);
    GameObject& node =
        kit.PlacedNode(bar, "ActionButton", {0.5f, 0.5f}, {x, 0.0f}, {ACTION_BUTTON, ACTION_BUTTON});
    // Index 6 is the distress call, which stands out in the warning colour. Moving it to another
    // place in the bar means changing this test here and for the icon below.
    auto& button =
        kit.Button<ButtonT>(node, level, index == 6 ? Style::WARNING : Style::SURFACE, ACTION_BUTTON * 0.5f);
    GameObject& main = LayoutKit::Stretch(kit.Node(node, "Main"));
    kit.Icon(main, icon, index == 6 ? Style::INK_ON_DARK : Style::INK, {0.5f, 0.5f}, {0.0f, 0.0f}, 64.0f);
    // Built after the main face and with a filled background of the full button size, so it covers
    // the main icon when it is shown.
    GameObject& close = LayoutKit::Stretch(kit.Node(node, "Close"));
    LayoutKit::Panel(close, Style::ACCENT, ACTION_BUTTON * 0.5f, false, false);
    kit.Icon(close, "mdi-chevron-down", Style::INK_ON_DARK, {0.5f, 0.5f}, {0.0f, 0.0f}, 72.0f);
    close.SetActive(false);
    button.m_MainVisual = main.SelfRef();
    button.m_CloseVisual = close.SelfRef();
}

// Builds an indicator with a lit and an idle face, starting idle. The footer passes 0 for x,
// because the row there sets the positions.
ActiveElementIndicator& Lamp(LayoutKit& kit, GameObject& parent, const std::string& icon, float x)
{
    GameObject& node = kit.PlacedNode(parent, "Lamp", {0.0f, 0.5f}, {x, 0.0f}, {72.0f, 72.0f});
    auto& lamp = node.AddComponent<ActiveElementIndicator>();
    GameObject& lit = LayoutKit::Stretch(kit.Node(node, "Lit"));
    LayoutKit::Panel(lit, Style::HIGHLIGHT, 36.0f, false, false);
    kit.Icon(lit, icon, Style::INK_ON_DARK, {0.5f, 0.5f}, {0.0f, 0.0f}, 44.0f);
    GameObject& idle = LayoutKit::Stretch(kit.Node(node, "Idle"));
    LayoutKit::Panel(idle, Style::SURFACE.WithAlpha(0.2f), 36.0f, false, false);
    kit.Icon(idle, icon, Style::INK_ON_DARK.WithAlpha(0.6f), {0.5f, 0.5f}, {0.0f, 0.0f}, 44.0f);
    lamp.m_ActiveVisual = lit.SelfRef();
    lamp.m_NoActiveVisual = idle.SelfRef();
    lit.SetActive(false);
    return lamp;
}

void BuildHeader(LayoutKit& kit, GameObject& content, LevelCanvas& level)
{
    // The parts of the top band share this centre line. At a height of 160 their upper edge lies
    // 88 - 80 = 8 below the status bar.
    const float y = -(Style::STATUS_BAR + 88.0f);
    GameObject& band = kit.Card(content, "Distance", {0.0f, 1.0f}, {Style::MARGIN + 400.0f, y},
                                {800.0f, 160.0f}, Style::INK_ON_DARK.WithAlpha(0.94f));
    auto& header = band.AddComponent<LevelHeaderController>();
    kit.Icon(band, "mdi-flag-checkered", Style::ACCENT, {0.0f, 1.0f}, {64.0f, -56.0f}, 56.0f);
    kit.TextNode(band, "Label", "Level_Remaining", Style::CAPTION, Style::INK_SOFT, {0.0f, 1.0f},
                 {260.0f, -40.0f}, {300.0f, 44.0f}, TextAlignment::Left);
    header.m_LocalizationDistance = Parts::Value(kit, band, "Miles", 44.0f, Style::INK, {1.0f, 1.0f},
                                                 {-220.0f, -56.0f}, {400.0f, 64.0f}, true, 2)
                                        .SelfRef<Engine::UI::Text>();
    // Holds the fill of the bar, as in the fuel row.
    header.m_Slider =
        Parts::Bar(kit, band, {0.5f, 0.0f}, {0.0f, 40.0f}, {720.0f, 24.0f}, Style::PROGRESS, Style::TRACK)
            .SelfRef();
    level.m_LevelHeaderController = header.SelfRef<LevelHeaderController>();

    GameObject& compassNode =
        kit.PlacedNode(content, "Compass", {1.0f, 1.0f}, {-Style::MARGIN - 80.0f, y}, {160.0f, 160.0f});
    LayoutKit::Panel(compassNode, Style::SURFACE.WithAlpha(0.94f), 80.0f, true, false);
    auto& compass = compassNode.AddComponent<Compass>();
    // The letters are children of the dial, while the wind arrow below hangs on the compass
    // itself. The dial can therefore turn without dragging the arrow along, and each can be given
    // its own angle.
    GameObject& dial = kit.PlacedNode(compassNode, "Dial", {0.5f, 0.5f}, {0.0f, 0.0f}, {150.0f, 150.0f});
    const char* letters[] = {"N", "E", "S", "W"};
    // In the order of the letters above: north up, east right, south down, west left, each 56 from
    // the centre. The same index is used for m_Letters, so the two arrays must be changed
    // together.
    const glm::vec2 places[] = {{0.0f, 56.0f}, {56.0f, 0.0f}, {0.0f, -56.0f}, {-56.0f, 0.0f}};
    for (int k = 0; k < 4; ++k)
    {
        GameObject& letter =
            kit.TextNode(dial, "Letter", std::string("Compass_") + letters[k], Style::BODY_BOLD.Sized(28.0f),
                         k == 0 ? Style::WARNING : Style::INK, {0.5f, 0.5f}, places[k], {40.0f, 40.0f});
        compass.m_Letters[static_cast<std::size_t>(k)] = letter.SelfRef();
    }
    // A point in the compass's centre that carries the shaft and the head, so that one rotation
    // turns both around the centre.
    GameObject& arrow = kit.PlacedNode(compassNode, "Wind", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    GameObject& shaft = kit.PlacedNode(arrow, "Shaft", {0.5f, 0.5f}, {0.0f, 0.0f}, {84.0f, 12.0f});
    auto& shaftImage = LayoutKit::Panel(shaft, Style::HIGHLIGHT, 6.0f, false, false);
    GameObject& head =
        kit.Icon(arrow, "mdi-navigation", Style::HIGHLIGHT, {0.5f, 0.5f}, {40.0f, 0.0f}, 44.0f);
    // The icon points up by itself. A quarter turn clockwise lays it along the shaft, so the arrow
    // as a whole points to the right at angle 0.
    head.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    compass.m_Dial = dial.SelfRef();
    compass.m_DirectionWeatherArrow = arrow.SelfRef();
    compass.m_DirectionWeatherArrowImage = shaftImage.SelfRef<Engine::UI::Image>();
    level.m_CompassTarget = compass.SelfRef<Compass>();

    // The settings at sea (the unit, the sound, the language): the profile opens over the voyage, which
    // sails on meanwhile; closing it, or the back key, is back at sea.
    GameObject& settings = kit.PlacedNode(content, "Settings", {1.0f, 1.0f},
                                          {-Style::MARGIN - 80.0f, y - 168.0f}, {120.0f, 120.0f});
    // The button shares the compass's centre line and lies 168 lower. That is the compass's radius
    // of 80, a gap of 28 and the button's radius of 60.
    level.m_SettingsButton =
        kit.RoundButton<ProfilButton>(settings, level, "mdi-tune", {0.5f, 0.5f}, {0.0f, 0.0f}, 120.0f,
                                      Style::SURFACE.WithAlpha(0.94f), Style::INK)
            .SelfRef<ProfilButton>();
}

// The speed, its change and how well the sail draws, on a card that rides above the panel's top edge while
// a sail's panel is open (the panel covers the footer's speed).
SailTrimReadout& BuildTrimReadout(LayoutKit& kit, GameObject& panel)
{
    constexpr float HEIGHT = 176.0f;
    constexpr float HALF = Style::CARD_WIDTH * 0.5f;
    // Anchored to the panel's upper edge and raised by half its own height plus the spacing, so
    // its lower edge floats just above the panel. As a child of the panel it moves along when the
    // panel slides.
    GameObject& card = kit.Card(panel, "TrimReadout", {0.5f, 1.0f}, {0.0f, Style::SPACING + HEIGHT * 0.5f},
                                {Style::CARD_WIDTH, HEIGHT}, Style::SURFACE.WithAlpha(0.94f));
    auto& readout = card.AddComponent<SailTrimReadout>();
    readout.m_Card = card.SelfRef();
    Caption(kit, card, "Trim_Speed", {0.0f, 1.0f}, {48.0f + 150.0f, -40.0f}, {300.0f, 44.0f},
            TextAlignment::Left);
    // The box is narrower than the caption's, so its centre differs: 48 + 140 with a width of 280
    // and 48 + 150 with a width of 300 both start at 48. The other pairs on this card line up in
    // the same way.
    readout.m_Speed = Parts::Value(kit, card, "Speed", 56.0f, Style::INK, {0.0f, 1.0f},
                                   {48.0f + 140.0f, -112.0f}, {280.0f, 72.0f}, true, 0)
                          .SelfRef<Engine::UI::Text>();
    Caption(kit, card, "Trim_Change", {0.0f, 1.0f}, {48.0f + 300.0f + 70.0f, -40.0f}, {140.0f, 44.0f},
            TextAlignment::Left);
    readout.m_Change = Parts::Value(kit, card, "Change", 36.0f, Style::INK_SOFT, {0.0f, 1.0f},
                                    {48.0f + 300.0f + 70.0f, -112.0f}, {140.0f, 56.0f}, true, 0)
                           .SelfRef<Engine::UI::Text>();
    Caption(kit, card, "Trim_DrawShare", {0.0f, 1.0f}, {HALF + 32.0f + 196.0f, -40.0f}, {392.0f, 44.0f},
            TextAlignment::Left);
    constexpr float BAR = 264.0f;
    // Bar returns the fill, whose parent is the track. The mark below hangs on the track, because
    // the fill is resized with the share and would carry the mark along. Its anchor is a fraction
    // of the track's width: a share of 0.75 would put it at 198 of 264.
    GameObject& fill = Parts::Bar(kit, card, {0.0f, 1.0f}, {HALF + 32.0f + BAR * 0.5f, -112.0f}, {BAR, 28.0f},
                                  Style::PERFORMANCE, Style::TRACK);
    readout.m_ShareFill = fill.SelfRef();
    // The mark of a good trim, where the harbour master's "well trimmed" begins.
    GameObject& mark =
        kit.PlacedNode(fill.GetTransform().GetParent()->GetGameObject(), "WellTrimmed",
                       {MainSailElement::WELL_TRIMMED_SHARE, 0.5f}, {0.0f, 0.0f}, {6.0f, 44.0f});
    LayoutKit::Panel(mark, Style::INK, 3.0f, false, false);
    readout.m_Share = Parts::Value(kit, card, "Share", 36.0f, Style::INK, {1.0f, 1.0f},
                                   {-32.0f - 60.0f, -112.0f}, {120.0f, 56.0f}, true, 2)
                          .SelfRef<Engine::UI::Text>();
    // Hidden until a sail's panel is opened; the controller gets the card through the
    // SailTrimReadout.
    card.SetActive(false);
    return readout;
}

// Builds the band above the dock: a row of readings that arranges itself from the left, and the
// camera button fixed on the right. The LevelFooterController on the band receives references to
// the parts that change during the voyage.
void BuildFooter(LayoutKit& kit, GameObject& content, LevelCanvas& level)
{
    GameObject& band =
        kit.PlacedNode(content, "Footer", {0.5f, 0.0f}, {0.0f, 292.0f}, {Style::CARD_WIDTH, 120.0f});
    LayoutKit::Panel(band, Style::BACKGROUND.WithAlpha(0.72f), 60.0f, false, false);
    auto& footer = band.AddComponent<LevelFooterController>();
    // The speed, the lamps, the weather and the wind side by side from the left: a longer speed (French,
    // a fast boat) pushes the lamps along instead of running under them.
    LayoutGroup& row = kit.Row(band, "Readings", {0.0f, 0.5f}, {0.0f, 0.0f}, Style::SPACING);
    row.m_Padding = {36.0f, 0.0f};
    // The pivot on the left edge keeps the row's start in place, so a change of its width moves
    // the right end alone.
    LayoutKit::Rect(row.GetGameObject()).m_Pivot = {0.0f, 0.5f};
    GameObject& readings = row.GetGameObject();
    // The offsets of 0 in this row are not final places; Arrange sets the positions from the order
    // in which the nodes are added here.
    kit.Icon(readings, "mdi-speedometer", Style::HIGHLIGHT, {0.0f, 0.5f}, {0.0f, 0.0f}, 56.0f);
    auto& speed = Parts::Value(kit, readings, "Speed", 38.0f, Style::INK_ON_DARK, {0.0f, 0.5f}, {0.0f, 0.0f},
                               {260.0f, 64.0f}, true, 0);
    speed.m_Wrap = false;
    // The speed's box follows its text between 200 and 290. The lower bound keeps the lamps still
    // for short speeds, and the upper one stops a long speed from pushing the row into the camera
    // button.
    LayoutKit::FitWidthToText(speed.GetGameObject(), speed, 0.0f, 200.0f, 290.0f);
    footer.m_LocalizationSpeed = speed.SelfRef<Engine::UI::Text>();
    footer.m_MainSailIndicator =
        Lamp(kit, readings, "mdi-flag-triangle", 0.0f).SelfRef<ActiveElementIndicator>();
    footer.m_FrontSailIndicator =
        Lamp(kit, readings, "mdi-flag-variant", 0.0f).SelfRef<ActiveElementIndicator>();
    footer.m_EngineIndicator = Lamp(kit, readings, "mdi-engine", 0.0f).SelfRef<ActiveElementIndicator>();
    auto& weather = kit.Icon(readings, "", Style::INK_ON_DARK, {0.0f, 0.5f}, {0.0f, 0.0f}, 72.0f)
                        .AddComponent<WeatherElement>();
    weather.m_Image = Ref<Engine::UI::Image>(weather.GetGameObject()).SelfRef<Engine::UI::Image>();
    footer.m_WeatherElement = weather.SelfRef<WeatherElement>();
    GameObject& windDisc = kit.PlacedNode(readings, "Wind", {0.0f, 0.5f}, {0.0f, 0.0f}, {80.0f, 80.0f});
    auto& windBackground = LayoutKit::Panel(windDisc, Style::HIGHLIGHT, 40.0f, false, false);
    auto& wind = windDisc.AddComponent<NauticalElement>();
    wind.m_Image =
        Ref<Engine::UI::Image>(kit.Icon(windDisc, "", Style::INK_ON_DARK, {0.5f, 0.5f}, {0.0f, 0.0f}, 52.0f))
            .SelfRef<Engine::UI::Image>();
    wind.m_Background = windBackground.SelfRef<Engine::UI::Image>();
    footer.m_NauticalElement = wind.SelfRef<NauticalElement>();
    // Called once the readings have all been added. Before this they lie on top of one another at
    // offset 0.
    row.Arrange();
    // A child of the band and not of the row, so a longer speed does not move it. At 120 wide
    // around -72 it ends 12 before the band's right edge.
    GameObject& camera = kit.PlacedNode(band, "Camera", {1.0f, 0.5f}, {-72.0f, 0.0f}, {120.0f, 120.0f});
    kit.Button<ChangeCameraButton>(camera, level, Style::SURFACE, 60.0f, true);
    auto& visual = camera.AddComponent<ChangeCameraButtonVisual>();
    visual.m_SateliteIcon =
        kit.Icon(camera, "mdi-satellite-variant", Style::INK, {0.5f, 0.5f}, {0.0f, 0.0f}, 64.0f).SelfRef();
    GameObject& drone = kit.Icon(camera, "mdi-quadcopter", Style::INK, {0.5f, 0.5f}, {0.0f, 0.0f}, 64.0f);
    // The satellite icon shows first. Both icons lie in the same place, so one of them has to be
    // hidden at any time.
    drone.SetActive(false);
    visual.m_DroneIcon = drone.SelfRef();
    footer.m_ChangeCameraButtonVisual = visual.SelfRef<ChangeCameraButtonVisual>();
    level.m_LevelFooterController = footer.SelfRef<LevelFooterController>();
}
} // namespace

// Assembles the screen in the order in which the parts depend on and cover each other. The Ref
// targets read below, such as the footer controller, are used without a check because the builder
// before them has just set them.
void LevelCanvas::BuildLayout(LayoutKit& kit)
{
    auto& level = kit.Screen<LevelCanvas>(Data::CanvasType::Level, "LevelCanvas");
    GameObject& root = LayoutKit::Root(level);
    // Holds the parts of the running voyage, which ManageInGame switches on and off together. The
    // catch-up node is added to the root instead, so it can be seen while this content is hidden.
    GameObject& content = LayoutKit::Stretch(kit.Node(root, "InGame"));
    level.m_InGameContent = content.SelfRef();
    // The header comes before the footer, because it creates the compass that is handed to the
    // footer just after.
    BuildHeader(kit, content, level);
    BuildFooter(kit, content, level);
    // The footer's compass is the one the footer drives.
    level.m_LevelFooterController.Get()->m_Compass = level.m_CompassTarget;

    // The panel that slides up over the lower third, under the dock of the action bar, down to the footer's
    // lower edge (232) so that nothing of the footer shows under it.
    GameObject& slot =
        kit.PlacedNode(content, "PanelSlot", {0.5f, 0.0f}, {0.0f, 232.0f + PANEL_HEIGHT * 0.5f},
                       {Style::CARD_WIDTH, PANEL_HEIGHT});
    // The panel lies in a slot of the same size so that two slides can run without disturbing each
    // other: the head-up display moves the slot, and opening or closing an action moves the panel
    // inside it.
    GameObject& panel = kit.Card(slot, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, {Style::CARD_WIDTH, PANEL_HEIGHT},
                                 Style::SURFACE);
    // The slide moves the panel's offset from its open place.
    panel.GetTransform().m_LocalPosition.y = MainActionController::CONTENT_HIDE_POSITION_Y;
    auto& controller = content.AddComponent<MainActionController>();
    controller.m_Root = panel.SelfRef();
    BuildMainSail(kit, panel, controller);
    BuildFrontSail(kit, panel, level, controller);
    BuildEngines(kit, panel, level, controller);
    BuildWeather(kit, panel, level, controller);
    controller.m_StructureAction = BuildElementList<StructureAction, StructureElement>(
                                       kit, panel, "StructureAction", "Action_Structure", "mdi-ferry",
                                       &StructureAction::m_StructureElements)
                                       .SelfRef<StructureAction>();
    controller.m_AccessoryAction = BuildElementList<AccessoryAction, AccessoryElement>(
                                       kit, panel, "AccessoryAction", "Action_Accessory", "mdi-settings",
                                       &AccessoryAction::m_AccessoryElements)
                                       .SelfRef<AccessoryAction>();
    BuildSOS(kit, panel, level, controller);
    // One close button serves the seven actions. It is added to the panel after their roots, so it
    // lies over them and takes the press.
    GameObject& closeRoot = kit.PlacedNode(panel, "Close", {1.0f, 1.0f}, {-80.0f, -76.0f}, {120.0f, 120.0f});
    kit.RoundButton<CloseMainActionButton>(closeRoot, level, "mdi-close", {0.5f, 0.5f}, {0.0f, 0.0f}, 120.0f,
                                           Style::SURFACE_SOFT, Style::INK);
    closeRoot.SetActive(false);
    controller.m_CloseMainActionRoot = closeRoot.SelfRef();
    controller.m_SailTrimReadout = BuildTrimReadout(kit, panel).SelfRef<SailTrimReadout>();
    // The transitions' nodes are created under the content and not under the panel, so they are
    // neither moved nor hidden with the thing they animate.
    controller.m_ShowMainActionTransition = Slide(kit, content, panel, true).SelfRef<MainActionTransition>();
    controller.m_HideMainActionTransition = Slide(kit, content, panel, false).SelfRef<MainActionTransition>();
    level.m_MainActionController = controller.SelfRef<MainActionController>();

    // Reaches from the screen's bottom up to 224, just short of the open panel's lower edge at
    // 232. It is built after the slot, so a panel sliding down passes behind it.
    GameObject& dock =
        kit.PlacedNode(content, "Dock", {0.5f, 0.0f}, {0.0f, 112.0f}, {Style::CANVAS_WIDTH, 224.0f});
    auto& dockFace = LayoutKit::Panel(dock, Style::BACKGROUND, 0.0f, false, true);
    dockFace.m_UseGradient = true;
    dockFace.m_GradientColor = Style::BACKGROUND_LOW;
    GameObject& bar =
        kit.PlacedNode(dock, "ActionBar", {0.5f, 0.5f}, {0.0f, BAR_Y - 112.0f}, {1000.0f, ACTION_BUTTON});
    // The last argument is the place in the bar and must be different for each button, from 0 to
    // 6. The order follows that of the builders above up to the weather, the structure and the
    // accessories, and ends with the distress call.
    ActionButton<MainSailButton>(kit, bar, level, "mdi-flag-triangle", 0);
    ActionButton<FrontSailButton>(kit, bar, level, "mdi-flag-variant", 1);
    ActionButton<EnginesButton>(kit, bar, level, "mdi-engine", 2);
    ActionButton<WeatherButton>(kit, bar, level, "mdi-weather-partlycloudy", 3);
    ActionButton<StructureButton>(kit, bar, level, "mdi-ferry", 4);
    ActionButton<AccessoryButton>(kit, bar, level, "mdi-settings", 5);
    ActionButton<SOSActionButton>(kit, bar, level, "mdi-alert-octagon", 6);

    // Made after the dock, the last of the parts that HudSlide looks for. An earlier call would
    // leave the dock standing while the rest slides away.
    auto& showHud = HudSlide(kit, content, true);
    auto& hideHud = HudSlide(kit, content, false);
    level.m_ShowInGameTransition = showHud.SelfRef<InGameTransition>();
    level.m_HideInGameTransition = hideHud.SelfRef<InGameTransition>();

    // Over everything, in the middle: the progress of a voyage catching up with the time away.
    GameObject& catchUpNode = LayoutKit::Stretch(kit.Node(root, "CatchUp"));
    // The component sits on the outer node, which stays active, and the card inside is hidden. The
    // bar can thus go on working while nothing of it is shown.
    auto& catchUp = catchUpNode.AddComponent<CatchUpBar>();
    GameObject& card = kit.Card(catchUpNode, "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, {Style::CARD_WIDTH, 320.0f},
                                Style::SURFACE.WithAlpha(0.96f));
    kit.Badge(card, "mdi-fast-forward", {0.0f, 1.0f}, {104.0f, -104.0f}, 112.0f, 64.0f);
    kit.TextNode(card, "Title", "Level_CatchUp", Style::HEADING, Style::INK, {0.0f, 1.0f}, {580.0f, -112.0f},
                 {720.0f, 150.0f}, TextAlignment::Left);
    // The bar is placed by its centre, so 48 + 360 with a width of 720 starts 48 from the card's
    // left edge.
    catchUp.m_Fill = Parts::Bar(kit, card, {0.0f, 0.0f}, {48.0f + 360.0f, 72.0f}, {720.0f, 24.0f},
                                Style::PROGRESS, Style::TRACK)
                         .SelfRef();
    catchUp.m_Percent = Parts::Value(kit, card, "Percent", 36.0f, Style::INK_SOFT, {1.0f, 0.0f},
                                     {-120.0f, 72.0f}, {160.0f, 56.0f}, true, 2)
                            .SelfRef<Engine::UI::Text>();
    card.SetActive(false);
    catchUp.m_Card = card.SelfRef();
}

} // namespace Brelto::Tidewake::Interfaces
