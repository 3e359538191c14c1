/*
 * Supplies the building blocks from which screens, popups and transitions are laid out in code.
 * Small helpers create a node, anchor it and put a panel, text or icon on it; larger ones such as
 * PopupFrame and CoverFrame combine them into whole structures. Objects are created in the scene
 * the kit holds, and finished popups are registered with its interface manager. Components are
 * joined through Refs taken with SelfRef, so a component has to be added before another can point
 * to it.
 */
#include "game/Interfaces/Kit/LayoutKit.h"

#include "engine/Core/Transform.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/Shadow.h"
#include "engine/UI/Toggle.h"
#include "game/Interfaces/Buttons/CloseButton.h"
#include "game/Interfaces/Buttons/ClosePopupButton.h"
#include "game/Interfaces/Kit/PopupTransition.h"
#include "game/Interfaces/Kit/UITextTarget.h"
#include "game/Tools/LocalizationSpecificWord.h"
#include "game/Tools/MoveYAnimation.h"
#include "game/Tools/PopupTransitionAnimation.h"
#include "game/Tools/ScaleAnimation.h"

namespace Brelto::Tidewake::Interfaces
{

using Engine::Color;
using Engine::UI::RectTransform;
using GameObject = Engine::GameObject;

// The RectTransform added here is what Rect, and with it the placing helpers, count on.
GameObject& LayoutKit::Node(GameObject& parent, const std::string& name)
{
    GameObject& node = m_Scene.CreateGameObject(name, &parent);
    node.AddComponent<RectTransform>();
    return node;
}

// Dereferences without a check, so the node must already have a RectTransform, as those from Node
// and MakeCanvas do.
RectTransform& LayoutKit::Rect(GameObject& node)
{
    return *node.GetComponent<RectTransform>();
}

// Both anchors are the same point, so the size given is the node's real size and does not follow
// its parent. A negative y offset moves the node down.
GameObject& LayoutKit::Place(GameObject& node, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size)
{
    RectTransform& rect = Rect(node);
    rect.SetAnchors(anchor, anchor);
    rect.m_AnchoredPosition = offset;
    rect.m_SizeDelta = size;
    return node;
}

// Takes the distance from the top as a positive number and negates it: x 40 and top 100 put the
// node's top left corner at (40, -100) from its parent's.
GameObject& LayoutKit::Box(GameObject& node, float x, float top, float width, float height)
{
    RectTransform& rect = Rect(node);
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.m_Pivot = {0.0f, 1.0f};
    rect.m_AnchoredPosition = {x, -top};
    rect.m_SizeDelta = {width, height};
    return node;
}

// Starts with no size, because the group takes that of its children when it is arranged. The
// offset places the group's pivot, around which it grows.
LayoutGroup& LayoutKit::Row(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                            float spacing)
{
    auto& group = PlacedNode(parent, name, anchor, offset, {0.0f, 0.0f}).AddComponent<LayoutGroup>();
    group.m_Direction = LayoutGroup::Direction::Row;
    group.m_Spacing = spacing;
    return group;
}

LayoutGroup& LayoutKit::Column(GameObject& parent, const std::string& name, glm::vec2 anchor,
                               glm::vec2 offset, float spacing)
{
    auto& group = PlacedNode(parent, name, anchor, offset, {0.0f, 0.0f}).AddComponent<LayoutGroup>();
    group.m_Direction = LayoutGroup::Direction::Column;
    group.m_Spacing = spacing;
    return group;
}

// Only the width is given: the cells share it, so fitting the width is switched off, while the
// height still follows the number of rows.
LayoutGroup& LayoutKit::Grid(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                             float width, int columns, float cellHeight, float spacing)
{
    auto& group = PlacedNode(parent, name, anchor, offset, {width, 0.0f}).AddComponent<LayoutGroup>();
    group.m_Direction = LayoutGroup::Direction::Grid;
    group.m_Columns = columns;
    group.m_CellHeight = cellHeight;
    group.m_Spacing = spacing;
    group.m_FitWidth = false;
    return group;
}

FitToText& LayoutKit::FitWidthToText(GameObject& node, Engine::UI::Text& text, float padding, float minWidth,
                                     float maxWidth)
{
    auto& fit = node.AddComponent<FitToText>();
    fit.m_Text = text.SelfRef<Engine::UI::Text>();
    fit.m_Padding = padding;
    fit.m_MinWidth = minWidth;
    fit.m_MaxWidth = maxWidth;
    // Fitted at once, so the node has its width before the first Update and can be measured during
    // the layout.
    fit.Fit();
    return fit;
}

GameObject& LayoutKit::Stretch(GameObject& node, glm::vec2 insetMin, glm::vec2 insetMax)
{
    Rect(node).Stretch(insetMin, insetMax);
    return node;
}

// The radius is in the same units as the size, so half the side of a square gives a disc. The
// raycast flag decides whether the panel itself catches the pointer.
Engine::UI::Image& LayoutKit::Panel(GameObject& node, Color color, float radius, bool shadow, bool raycast)
{
    auto& image = node.AddComponent<Engine::UI::Image>();
    image.m_Color = color;
    image.m_CornerRadius = radius;
    image.m_RaycastTarget = raycast;
    if (shadow)
    {
        auto& drop = node.AddComponent<Engine::UI::Shadow>();
        drop.m_EffectColor = Style::SHADOW_COLOR;
        drop.m_EffectDistance = Style::SHADOW_OFFSET;
        drop.m_BlurRadius = Style::SHADOW_BLUR;
    }
    return image;
}

// With a key, the text is tied to a localized word; with an empty key none is added and the caller
// writes the text itself. The node should not already hold a text.
Engine::UI::Text& LayoutKit::Label(GameObject& node, const std::string& key, Style::TextLook look,
                                   Color color, Engine::UI::TextAlignment alignment)
{
    auto& text = node.AddComponent<Engine::UI::Text>();
    text.m_FontMaterial = std::string(look.m_Material);
    text.m_FontSize = look.m_Size;
    text.m_Color = color;
    text.m_Alignment = alignment;
    // Left out of raycasts so that the text does not catch a press meant for the button it sits
    // on.
    text.m_RaycastTarget = false;
    if (!key.empty())
    {
        auto& target = node.AddComponent<UITextTarget>();
        target.m_Text = text.SelfRef<Engine::UI::Text>();
        auto& word = node.AddComponent<Tools::LocalizationSpecificWord>();
        // The word is given its target before Initialization passes it the key.
        word.SetLocalizedText(target.SelfRef<UITextTarget>());
        word.Initialization(key);
    }
    return text;
}

GameObject& LayoutKit::TextNode(GameObject& parent, const std::string& name, const std::string& key,
                                Style::TextLook look, Color color, glm::vec2 anchor, glm::vec2 offset,
                                glm::vec2 box, Engine::UI::TextAlignment alignment)
{
    GameObject& node = PlacedNode(parent, name, anchor, offset, box);
    Label(node, key, look, color, alignment);
    return node;
}

// Only for nodes that went through Label or TextNode; on others the pointer would be null.
Engine::UI::Text& LayoutKit::TextOf(GameObject& node)
{
    return *node.GetComponent<Engine::UI::Text>();
}

Engine::Ref<Engine::UI::Text> LayoutKit::TextRefOf(GameObject& node)
{
    return TextOf(node).SelfRef<Engine::UI::Text>();
}

// The sprite gets a square box and takes no raycasts, so it can sit on a button without blocking
// it.
GameObject& LayoutKit::Icon(GameObject& parent, const std::string& sprite, Color color, glm::vec2 anchor,
                            glm::vec2 offset, float size)
{
    GameObject& node = PlacedNode(parent, "Icon", anchor, offset, {size, size});
    auto& image = node.AddComponent<Engine::UI::Image>();
    image.m_Sprite = sprite;
    image.m_Color = color;
    image.m_RaycastTarget = false;
    return node;
}

GameObject& LayoutKit::Badge(GameObject& parent, const std::string& sprite, glm::vec2 anchor,
                             glm::vec2 offset, float size, float iconSize, Color disc, Color icon)
{
    GameObject& badge = PlacedNode(parent, "Badge", anchor, offset, {size, size});
    // Half the size as corner radius makes the square a disc: a badge of 80 gets a radius of 40.
    Panel(badge, disc, size * 0.5f, false, false);
    Icon(badge, sprite, icon, {0.5f, 0.5f}, {0.0f, 0.0f}, iconSize);
    return badge;
}

// The area is a centred child with its own size, so what answers to touch can be larger than what
// the node draws.
GameObject& LayoutKit::TouchArea(GameObject& node, glm::vec2 size)
{
    GameObject& area = PlacedNode(node, "TouchArea", {0.5f, 0.5f}, {0.0f, 0.0f}, size);
    area.AddComponent<Engine::UI::Graphic>();
    return area;
}

GameObject& LayoutKit::Card(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                            glm::vec2 size, Color color, float radius)
{
    GameObject& card = PlacedNode(parent, name, anchor, offset, size);
    Panel(card, color, radius, true, false);
    return card;
}

void LayoutKit::PillLabel(GameObject& node, const std::string& key, glm::vec2 size, Color color)
{
    // Taking 64 off the width leaves 32 free on each side, since the label is centred: a pill 400
    // wide gives its text 336.
    GameObject& label = TextNode(node, "Label", key, Style::BUTTON, color, {0.5f, 0.5f}, {0.0f, 0.0f},
                                 size - glm::vec2(64.0f, 0.0f));
    // A button's label stays on one line: a longer translation ("Voir les bateaux") is set smaller.
    auto& text = TextOf(label);
    text.m_Wrap = false;
    text.m_AutoSize = true;
    text.m_FontSizeMax = Style::BUTTON.m_Size;
    // Sets how far the label may shrink: from a size of 40 it would go down to 26.
    text.m_FontSizeMin = Style::BUTTON.m_Size * 0.65f;
}

// A track of 120 by 64 with an inset of 8 gets a knob of 48 and a rail 104 wide, which leaves the
// knob 56 to travel.
Engine::UI::Toggle& LayoutKit::Switch(GameObject& parent, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size,
                                      float inset)
{
    GameObject& node = PlacedNode(parent, "Toggle", anchor, offset, size);
    auto& track = Panel(node, Style::SWITCH_OFF, size.y * 0.5f);
    // The knob travels inside a rail inset from the track, from its left end (off) to its right end (on).
    GameObject& rail = Stretch(Node(node, "Rail"), {inset, inset}, {inset, inset});
    const float knobSize = size.y - 2.0f * inset;
    GameObject& knob = PlacedNode(rail, "Knob", {0.0f, 0.5f}, {0.0f, 0.0f}, {knobSize, knobSize});
    // With the pivot on its left edge, the knob at position 0 touches the left end of the rail,
    // which is the off position.
    Rect(knob).m_Pivot = {0.0f, 0.5f};
    Panel(knob, Style::SURFACE, knobSize * 0.5f, true, false);
    auto& toggle = node.AddComponent<Engine::UI::Toggle>();
    // The track serves as both the background and the target graphic, so no second image is
    // needed.
    toggle.m_Background = track.SelfRef<Engine::UI::Graphic>();
    toggle.m_TargetGraphic = track.SelfRef<Engine::UI::Graphic>();
    toggle.m_Knob = Rect(knob).SelfRef<RectTransform>();
    toggle.m_OnColor = Style::SELECTED;
    toggle.m_OffColor = Style::SWITCH_OFF;
    return toggle;
}

// The view clips its content through the mask. Pointers to the scroll component and the content
// node are returned so that the caller can fill the latter, for instance with ListRow.
LayoutKit::ScrollParts LayoutKit::ScrollView(GameObject& view, float contentHeight, float inset)
{
    view.AddComponent<Engine::UI::RectMask>();
    auto& scroll = view.AddComponent<Engine::UI::ScrollRect>();
    GameObject& content = Node(view, "Content");
    RectTransform& contentRect = Rect(content);
    // Anchored to both top corners, the content follows the view's width, while its height is its
    // own.
    contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    contentRect.m_Pivot = {0.5f, 1.0f};
    // The width here is relative to the anchors: with an inset of 20, a view 900 wide has content
    // 860 wide. The top pivot makes a later change of height extend the content downwards.
    contentRect.m_SizeDelta = {-2.0f * inset, contentHeight};
    contentRect.m_AnchoredPosition = {0.0f, -inset};
    scroll.m_Content = contentRect.SelfRef<RectTransform>();
    return ScrollParts{&scroll, &content};
}

GameObject& LayoutKit::ListRow(GameObject& content, int index, float width, Color color)
{
    // With a gap of 20 and rows of 100, row 2 starts at 20 + 120 * 2 = 260. Half a row is then
    // added to reach its centre, giving an offset of -310.
    const float top = Style::LIST_GAP + (Style::LIST_ROW + Style::LIST_GAP) * static_cast<float>(index);
    GameObject& row = PlacedNode(content, "Row", {0.5f, 1.0f}, {0.0f, -top - Style::LIST_ROW * 0.5f},
                                 {width, Style::LIST_ROW});
    Panel(row, color, Style::RADIUS, true);
    return row;
}

// Created without a parent, so each canvas is a root object. Canvases with equal sort orders rely
// on their order of creation.
GameObject& LayoutKit::MakeCanvas(const std::string& name, int sortOrder)
{
    GameObject& object = m_Scene.CreateGameObject(name);
    object.AddComponent<RectTransform>();
    auto& canvas = object.AddComponent<Engine::UI::Canvas>();
    canvas.m_SortOrder = sortOrder;
    // Tall phones get the margins of the layout, not a narrower canvas.
    canvas.m_KeepReferenceWidth = true;
    return object;
}

void LayoutKit::BackButton(BaseInterface& screen, Data::CanvasType backTo)
{
    // Measured from the top left corner: the vertical offset adds up the status bar and the
    // header, so the button sits below both.
    auto& back = RoundButton<CloseButton>(
        Root(screen), screen, "mdi-arrow-left", {0.0f, 1.0f},
        {Style::MARGIN + 72.0f, -(Style::STATUS_BAR + Style::HEADER_HEIGHT + 88.0f)});
    back.m_BackToCanvasType = backTo;
}

// Builds the backdrop, card, title, body and both transitions, then registers the popup, which is
// what lets OpenPopup find it. The caller fills the returned body, or the card where it needs the
// full area.
LayoutKit::PopupParts LayoutKit::PopupFrame(BaseInterfacePopup& popup, Data::PopupType type,
                                            const std::string& titleKey, float height, bool closeButton)
{
    GameObject& root = Root(popup);
    // Made before the card, so it comes first among the root's children.
    GameObject& backdropNode = Stretch(Node(root, "Backdrop"));
    auto& backdrop = Panel(backdropNode, Style::BACKDROP);
    GameObject& card = PlacedNode(root, "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, {Style::POPUP_WIDTH, height});
    Panel(card, Style::PANEL, Style::RADIUS, true);
    TextNode(card, "Title", titleKey, Style::POPUP_TITLE, Style::INK, {0.5f, 1.0f}, {0.0f, -96.0f},
             {760.0f, 112.0f});
    if (closeButton)
    {
        RoundButton<ClosePopupButton>(card, popup, "mdi-close", {1.0f, 1.0f}, {-80.0f, -80.0f},
                                      Style::CLOSE_BUTTON, Style::INK_ON_DARK, Style::INK);
    }
    // The second inset keeps the title band free at the top; the other three sides get the margin.
    GameObject& body =
        Stretch(Node(card, "Body"), {Style::MARGIN, Style::MARGIN}, {Style::MARGIN, Style::POPUP_TITLE_BAND});
    // Showing and hiding have separate objects because each holds its own start and end values.
    popup.m_ShowTransition = CardTransition(root, card, backdrop, true).SelfRef<PopupTransition>();
    popup.m_HideTransition = CardTransition(root, card, backdrop, false).SelfRef<PopupTransition>();
    m_Interfaces.SetPopup(type, &popup);
    return PopupParts{&card, &body};
}

// Both directions use the same three animations with the ends swapped: showing grows the card from
// its small scale, slides it up and fades the backdrop in, and hiding does the reverse. They share
// one duration, so they finish together.
PopupTransition& LayoutKit::CardTransition(GameObject& popupRoot, GameObject& card,
                                           Engine::UI::Image& backdrop, bool show)
{
    // This object carries components only and has no RectTransform, so the placing helpers must
    // not be used on it.
    GameObject& object = m_Scene.CreateGameObject(show ? "ShowTransition" : "HideTransition", &popupRoot);
    constexpr float DURATION = Style::POPUP_TRANSITION;
    const glm::vec3 small(Style::POPUP_START_SCALE);
    const glm::vec3 full(1.0f);
    auto& controller = object.AddComponent<Tools::AnimationController>();
    auto& scale = object.AddComponent<Tools::ScaleAnimation>();
    scale.m_TargetNode = card.SelfRef();
    scale.m_StartScale = show ? small : full;
    scale.m_EndScale = show ? full : small;
    scale.m_Duration = DURATION;
    scale.m_AnimationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    auto& move = object.AddComponent<Tools::MoveYAnimation>();
    move.m_TargetNode = card.SelfRef();
    // Zero is the card's resting height, matching the centred offset PopupFrame gives it. A card
    // placed at another height would still end at zero once shown.
    move.m_InitialPositionY = show ? -Style::POPUP_SLIDE : 0.0f;
    move.m_TargetPositionY = show ? 0.0f : -Style::POPUP_SLIDE;
    move.m_Duration = DURATION;
    move.m_AnimationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    auto& fade = object.AddComponent<Tools::ColorAnimation>();
    fade.m_TargetImage = backdrop.SelfRef<Engine::UI::Graphic>();
    // Only the alpha changes, so the backdrop keeps its hue during the fade.
    fade.m_StartColor = show ? Style::BACKDROP.WithAlpha(0.0f) : Style::BACKDROP;
    fade.m_EndColor = show ? Style::BACKDROP : Style::BACKDROP.WithAlpha(0.0f);
    fade.m_Duration = DURATION;
    auto& marker = object.AddComponent<Tools::PopupTransitionAnimation>();
    marker.m_Duration = DURATION;
    // The controller holds its animations in this list, so one added to the object later has to be
    // entered here too.
    controller.m_BaseAnimations = {scale.SelfRef<Tools::BaseAnimation>(),
                                   move.SelfRef<Tools::BaseAnimation>(), fade.SelfRef<Tools::BaseAnimation>(),
                                   marker.SelfRef<Tools::BaseAnimation>()};
    auto& transition = object.AddComponent<PopupTransition>();
    transition.m_AnimationController = controller.SelfRef<Tools::AnimationController>();
    return transition;
}

// Prepares a full-screen cover for a transition and returns the controller and fade through the
// last two parameters. The fade is not entered in the controller's list here; that is left to the
// caller, who can add other animations beside it.
GameObject& LayoutKit::CoverFrame(const std::string& name, Color color, float duration,
                                  Tools::AnimationController*& controller, Tools::ColorAnimation*& fade)
{
    // Created by the first cover and shared by the later ones. Its sort order of 100 puts it above
    // canvases with a lower one.
    if (m_Overlay == nullptr)
    {
        m_Overlay = &MakeCanvas("TransitionCanvas", 100);
    }
    GameObject& object = Stretch(Node(*m_Overlay, name));
    GameObject& cover = Stretch(Node(object, "Cover"));
    // Starts fully transparent, so the cover hides nothing until its transition plays.
    auto& image = Panel(cover, color.WithAlpha(0.0f));
    controller = &object.AddComponent<Tools::AnimationController>();
    fade = &object.AddComponent<Tools::ColorAnimation>();
    fade->m_TargetImage = image.SelfRef<Engine::UI::Graphic>();
    fade->m_StartColor = color.WithAlpha(0.0f);
    fade->m_EndColor = color;
    fade->m_Duration = duration;
    // Rises from 0 to 1 at half time and returns to 0, so one fade both covers and uncovers. With
    // a duration of 1 second the screen is fully covered at 0.5, which is the moment for swapping
    // canvases.
    fade->m_AnimationCurve = Engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});
    return object;
}

} // namespace Brelto::Tidewake::Interfaces
