#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/Data/Enumerations.h"
#include "game/Interfaces/Kit/BaseInterface.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"
#include "game/Interfaces/Kit/BaseInterfacePopup.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Kit/LayoutGroup.h"
#include "game/Interfaces/Kit/Style.h"
#include "game/Tools/AnimationController.h"
#include "game/Tools/ButtonScaleAnimation.h"
#include "game/Tools/ColorAnimation.h"

#include <string>

namespace Engine::UI
{
class ScrollRect;
class Toggle;
} // namespace Engine::UI

namespace Brelto::Tidewake::Interfaces
{

class PopupTransition;

// The pieces every screen, popup and transition of the game is laid out with, in reference pixels of the
// 1080 x 1920 canvas and in the looks of the style sheet. A screen's layout (`<Class>Layout.cpp` beside
// its class) asks the kit for its canvas, then places nodes in it: a node is anchored at a point of its
// parent (`{0.5, 0}` is the bottom centre) with its centre `offset` away, or stretched over its parent.
// Texts are bound to localization keys and follow the language; an empty key leaves the text to code.
class LayoutKit
{
public:
    using GameObject = Engine::GameObject;

    LayoutKit(Engine::Scene& scene, InterfaceManager& interfaces) : m_Scene(scene), m_Interfaces(interfaces)
    {
    }

    Engine::Scene& Scene() { return m_Scene; }
    InterfaceManager& Interfaces() { return m_Interfaces; }

    // Nodes and placement.
    GameObject& Node(GameObject& parent, const std::string& name);
    static Engine::UI::RectTransform& Rect(GameObject& node);
    // A fixed-size node anchored at `anchor` of its parent, its centre `offset` away.
    static GameObject& Place(GameObject& node, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size);
    static GameObject& Stretch(GameObject& node, glm::vec2 insetMin = {0.0f, 0.0f},
                               glm::vec2 insetMax = {0.0f, 0.0f});
    GameObject& PlacedNode(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                           glm::vec2 size)
    {
        return Place(Node(parent, name), anchor, offset, size);
    }

    // A node placed by its top-left corner, `x` in from its parent's left and `top` down from its top, the
    // way a layout is read off a mock-up.
    static GameObject& Box(GameObject& node, float x, float top, float width, float height);
    GameObject& BoxNode(GameObject& parent, const std::string& name, float x, float top, float width,
                        float height)
    {
        return Box(Node(parent, name), x, top, width, height);
    }

    // Containers that take the size of what they hold (LayoutGroup): children are added to the returned
    // node in order. A row or column fits both sides; a grid keeps `width` and fits its height.
    LayoutGroup& Row(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                     float spacing = Style::SPACING);
    LayoutGroup& Column(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                        float spacing = Style::SPACING);
    LayoutGroup& Grid(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                      float width, int columns, float cellHeight, float spacing = Style::SPACING);
    // Makes `node` as wide as its text `text` on one line plus `padding` each side, within [min, max].
    static FitToText& FitWidthToText(GameObject& node, Engine::UI::Text& text, float padding, float minWidth,
                                     float maxWidth);

    // Looks.
    static Engine::UI::Image& Panel(GameObject& node, Engine::Color color, float radius = 0.0f,
                                    bool shadow = false, bool raycast = true);
    // The text of `node`, bound to the localization key `key` unless it is empty.
    static Engine::UI::Text& Label(GameObject& node, const std::string& key, Style::TextLook look,
                                   Engine::Color color,
                                   Engine::UI::TextAlignment alignment = Engine::UI::TextAlignment::Center);
    GameObject& TextNode(GameObject& parent, const std::string& name, const std::string& key,
                         Style::TextLook look, Engine::Color color, glm::vec2 anchor, glm::vec2 offset,
                         glm::vec2 box,
                         Engine::UI::TextAlignment alignment = Engine::UI::TextAlignment::Center);
    static Engine::UI::Text& TextOf(GameObject& node);
    static Engine::Ref<Engine::UI::Text> TextRefOf(GameObject& node);
    GameObject& Icon(GameObject& parent, const std::string& sprite, Engine::Color color, glm::vec2 anchor,
                     glm::vec2 offset, float size);
    // A round tinted disc with an icon in its middle.
    GameObject& Badge(GameObject& parent, const std::string& sprite, glm::vec2 anchor, glm::vec2 offset,
                      float size, float iconSize, Engine::Color disc = Style::HIGHLIGHT.WithAlpha(0.25f),
                      Engine::Color icon = Style::ACCENT);
    // A rounded card with its shadow; it lets presses through to what holds it.
    GameObject& Card(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                     glm::vec2 size, Engine::Color color = Style::SURFACE, float radius = Style::RADIUS);

    // Buttons: a face with its press effect and the game's button component of class T, registered with
    // the screen `owner` (its buttons are enabled while it shows).
    template <typename T>
    T& Button(GameObject& node, BaseInterface& owner, Engine::Color color, float radius, bool shadow = true)
    {
        auto& face = Panel(node, color, radius, shadow);
        auto& button = node.AddComponent<Engine::UI::Button>();
        button.m_TargetGraphic = face.template SelfRef<Engine::UI::Graphic>();
        auto& press = node.AddComponent<Tools::ButtonScaleAnimation>();
        press.m_Image = node.SelfRef();
        auto& game = node.AddComponent<T>();
        game.m_Button = button.template SelfRef<Engine::UI::Button>();
        button.SetInteractable(false);
        owner.m_Buttons.push_back(game.template SelfRef<BaseInterfaceButton>());
        return game;
    }

    // Lets the button on `node` take presses on `size` around its centre, so that a face drawn smaller is
    // still a finger wide: a surface that catches presses and is never drawn. It comes last among the
    // button's children, over them: add it once the face is built.
    GameObject& TouchArea(GameObject& node, glm::vec2 size = {Style::TOUCH_TARGET, Style::TOUCH_TARGET});

    // A wide pill with a label: a screen's main action.
    template <typename T>
    T& PillButton(GameObject& parent, BaseInterface& owner, const std::string& key, glm::vec2 anchor,
                  glm::vec2 offset, glm::vec2 size = Style::PILL_BUTTON,
                  Engine::Color color = Style::PRIMARY_ACTION, Engine::Color textColor = Style::INK_ON_DARK)
    {
        GameObject& node = PlacedNode(parent, "PillButton", anchor, offset, size);
        T& button = Button<T>(node, owner, color, size.y * 0.5f);
        PillLabel(node, key, size, textColor);
        return button;
    }

    // A round button with an icon: navigation.
    template <typename T>
    T& RoundButton(GameObject& parent, BaseInterface& owner, const std::string& sprite, glm::vec2 anchor,
                   glm::vec2 offset, float size = Style::ROUND_BUTTON, Engine::Color color = Style::SURFACE,
                   Engine::Color iconColor = Style::INK)
    {
        GameObject& node = PlacedNode(parent, "RoundButton", anchor, offset, {size, size});
        T& button = Button<T>(node, owner, color, size * 0.5f);
        Icon(node, sprite, iconColor, {0.5f, 0.5f}, {0.0f, 0.0f}, size * 0.5f);
        return button;
    }

    // A switch: a track with a knob that travels from its left end (off) to its right end (on).
    Engine::UI::Toggle& Switch(GameObject& parent, glm::vec2 anchor, glm::vec2 offset,
                               glm::vec2 size = {160.0f, 88.0f}, float inset = 8.0f);

    // Lists: a clipped view over content that scrolls vertically; rows are cards LIST_ROW high.
    struct ScrollParts
    {
        Engine::UI::ScrollRect* m_Scroll = nullptr;
        GameObject* m_Content = nullptr;
    };
    // Makes `view` a scroll view; its content hangs from the top, `inset` in from the sides and the top.
    ScrollParts ScrollView(GameObject& view, float contentHeight, float inset);
    // The card of row `index` of a list's content.
    GameObject& ListRow(GameObject& content, int index, float width, Engine::Color color = Style::SURFACE);

    // Screens: a canvas holding the interface T over a root node that shows and hides with it, registered
    // with the interface manager as `type`.
    template <typename T> T& Screen(Data::CanvasType type, const std::string& name, int sortOrder = 0)
    {
        T& screen = Interface<T>(MakeCanvas(name, sortOrder));
        m_Interfaces.SetCanvas(type, &screen);
        return screen;
    }
    static GameObject& Root(BaseInterface& interface) { return *interface.m_Root.Get(); }
    // A round back button at the top left, under the header, that returns to `backTo`.
    void BackButton(BaseInterface& screen, Data::CanvasType backTo);

    // Popups: a centred card over a backdrop, with its title and, when asked, a close button; it slides up
    // while scaling from 0.9 to 1. Content goes into `m_Body`, inside the margins under the title.
    struct PopupParts
    {
        GameObject* m_Card = nullptr;
        GameObject* m_Body = nullptr;
    };
    template <typename T>
    T& Popup(Data::PopupType type, const std::string& titleKey, float height, bool closeButton,
             PopupParts& parts)
    {
        T& popup =
            Interface<T>(MakeCanvas(std::string("Popup") + std::to_string(static_cast<int>(type)), 20));
        parts = PopupFrame(popup, type, titleKey, height, closeButton);
        return popup;
    }
    // The show or hide transition of a popup card: the card slides and scales, the backdrop fades.
    PopupTransition& CardTransition(GameObject& popupRoot, GameObject& card, Engine::UI::Image& backdrop,
                                    bool show);

    // Transitions: a cover over every screen that fades in to its middle and out to its end, played by
    // the marker animation MarkerT.
    template <typename TransitionT, typename MarkerT>
    TransitionT& CoverTransition(const std::string& name, Engine::Color color, float duration)
    {
        Tools::AnimationController* controller = nullptr;
        Tools::ColorAnimation* fade = nullptr;
        GameObject& object = CoverFrame(name, color, duration, controller, fade);
        auto& marker = object.AddComponent<MarkerT>();
        marker.m_Duration = duration;
        controller->m_BaseAnimations = {fade->template SelfRef<Tools::BaseAnimation>(),
                                        marker.template SelfRef<Tools::BaseAnimation>()};
        auto& transition = object.AddComponent<TransitionT>();
        transition.m_AnimationController = controller->SelfRef<Tools::AnimationController>();
        transition.m_Root = object.SelfRef();
        object.SetActive(false);
        return transition;
    }

    GameObject& MakeCanvas(const std::string& name, int sortOrder);
    // The interface T on `canvasObject`, over a hidden root node; not registered (Screen() registers).
    template <typename T> T& Interface(GameObject& canvasObject)
    {
        GameObject& root = Stretch(Node(canvasObject, "Root"));
        auto& interface = canvasObject.AddComponent<T>();
        interface.m_Root = root.SelfRef();
        root.SetActive(false);
        return interface;
    }

private:
    void PillLabel(GameObject& node, const std::string& key, glm::vec2 size, Engine::Color color);
    PopupParts PopupFrame(BaseInterfacePopup& popup, Data::PopupType type, const std::string& titleKey,
                          float height, bool closeButton);
    GameObject& CoverFrame(const std::string& name, Engine::Color color, float duration,
                           Tools::AnimationController*& controller, Tools::ColorAnimation*& fade);

    Engine::Scene& m_Scene;
    InterfaceManager& m_Interfaces;
    GameObject* m_Overlay = nullptr;
};

} // namespace Brelto::Tidewake::Interfaces
