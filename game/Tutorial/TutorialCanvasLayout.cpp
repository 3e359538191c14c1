/*
 * Builds the tutorial overlay: a canvas with one stretched root, and under it two message boxes
 * and a pointer. BuildLayout creates the nodes and stores the references through which
 * MessageElement and IndicatorController later work. MessageBox and Guide hold what the two boxes
 * have in common, so a change there affects both.
 */
#include "engine/UI/Image.h"
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Kit/LocalizedNodes.h"
#include "game/Tools/LocalizationSpecificWord.h"
#include "game/Tutorial/IndicatorController.h"
#include "game/Tutorial/MessageElement.h"
#include "game/Tutorial/NextMessageButton.h"
#include "game/Tutorial/TutorialCanvas.h"

namespace Brelto::Tidewake::Tutorial
{

namespace
{
using Engine::GameObject;
using Interfaces::LayoutKit;
namespace Style = Interfaces::Style;

constexpr glm::vec2 BOX_SIZE{984.0f, 272.0f};
constexpr const char* GUIDE = "emoji-1f9d1-200d-2708-fe0f";

// x picks the side: below 0.5 the guide is anchored to the left edge and set 112 inwards,
// otherwise it mirrors that on the right.
GameObject& Guide(LayoutKit& kit, GameObject& box, float x)
{
    GameObject& guide = kit.PlacedNode(box, "Guide", {x < 0.5f ? 0.0f : 1.0f, 0.5f},
                                       {x < 0.5f ? 112.0f : -112.0f, 0.0f}, {176.0f, 176.0f});
    // A radius of 88 is half of the 176 side, which rounds the panel into a circle.
    LayoutKit::Panel(guide, Style::SURFACE_SOFT, 88.0f, false, false);
    GameObject& face = kit.PlacedNode(guide, "Face", {0.5f, 0.5f}, {0.0f, 0.0f}, {120.0f, 120.0f});
    auto& image = face.AddComponent<Engine::UI::Image>();
    image.m_Sprite = GUIDE;
    image.m_RaycastTarget = false;
    return guide;
}

MessageElement& MessageBox(LayoutKit& kit, Interfaces::BaseInterface& owner, GameObject& root,
                           const char* name, glm::vec2 anchor, float y)
{
    GameObject& box = kit.PlacedNode(root, name, anchor, {0.0f, y}, BOX_SIZE);
    LayoutKit::Panel(box, Style::PANEL, Style::RADIUS, true, false).m_OutlineWidth = 0.0f;
    auto& element = box.AddComponent<MessageElement>();
    element.m_Root = box.SelfRef();
    // Both guides are built once; MessageElement::Show then activates the one on the requested
    // side.
    element.m_CharacterLeft = Guide(kit, box, 0.0f).SelfRef();
    element.m_CharacterRight = Guide(kit, box, 1.0f).SelfRef();
    // The text takes the middle, clear of the guide on either side and of the arrow.
    auto& text = Interfaces::LocalizedNodes::Word(kit, box, "Text", Style::BODY_MEDIUM.Sized(38.0f),
                                                  Style::INK, {0.5f, 0.5f}, {0.0f, 16.0f}, {600.0f, 224.0f},
                                                  Engine::UI::TextAlignment::Left);
    auto& label = LayoutKit::TextOf(text.GetGameObject());
    // Long text may shrink from 38 down to 28 to fit its 600 by 224 node.
    label.m_AutoSize = true;
    label.m_FontSizeMin = 28.0f;
    label.m_FontSizeMax = 38.0f;
    // MessageElement::Show sets this node's x to 88 or -88, so the x of 0 given above holds just
    // until the first Show.
    element.m_LocalizationMessage = text.SelfRef<Tools::LocalizationSpecificWord>();
    // The pop_back below removes the last entry of owner.m_Buttons, so the arrow must still be
    // last by then: a button registered in between would be taken out in its place.
    auto& arrow = kit.RoundButton<NextMessageButton>(box, owner, "mdi-chevron-right", {0.5f, 0.0f},
                                                     {0.0f, 0.0f}, 112.0f, Style::ACCENT, Style::INK_ON_DARK);
    kit.TouchArea(arrow.GetGameObject());
    // The overlay's own buttons are the message boxes' to enable.
    owner.m_Buttons.pop_back();
    element.m_NextMessageButton = arrow.SelfRef<NextMessageButton>();
    box.SetActive(false);
    return element;
}
} // namespace

void TutorialCanvas::BuildLayout(LayoutKit& kit)
{
    GameObject& canvasObject = kit.MakeCanvas("TutorialCanvas", 60);
    GameObject& root = LayoutKit::Stretch(kit.Node(canvasObject, "Root"));
    auto& canvas = canvasObject.AddComponent<TutorialCanvas>();
    canvas.m_Root = root.SelfRef();
    // The boxes and the pointer start inactive too. Their own Show activates just their own node,
    // so this root must also be active before anything appears.
    root.SetActive(false);

    // The upper box is placed 576 down from the top edge and the lower one 616 up from the bottom.
    // KeepClearOf takes these positions as home.
    canvas.m_MessageUp =
        MessageBox(kit, canvas, root, "MessageUp", {0.5f, 1.0f}, -576.0f).SelfRef<MessageElement>();
    canvas.m_MessageDown =
        MessageBox(kit, canvas, root, "MessageDown", {0.5f, 0.0f}, 616.0f).SelfRef<MessageElement>();

    // The anchor is (0, 0) because IndicatorController::Update writes a position in canvas units
    // straight into the anchored position. Show replaces the size.
    GameObject& pointer = kit.PlacedNode(root, "Indicator", {0.0f, 0.0f}, {0.0f, 0.0f}, {160.0f, 160.0f});
    auto& image = pointer.AddComponent<Engine::UI::Image>();
    image.m_Color = Style::COIN;
    image.m_RaycastTarget = false;
    auto& indicator = root.AddComponent<IndicatorController>();
    // The controller sits on the canvas root, but its m_Root is the pointer node: that is what
    // Show and Hide switch.
    indicator.m_Root = pointer.SelfRef();
    indicator.m_IndicatorImage = image.SelfRef<Engine::UI::Image>();
    pointer.SetActive(false);
    canvas.m_IndicatorController = indicator.SelfRef<IndicatorController>();
}

} // namespace Brelto::Tidewake::Tutorial
