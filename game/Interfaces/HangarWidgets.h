#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Math/Mathf.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/Interfaces/BaseInterface.h"
#include "game/Tools/ButtonScaleAnimation.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Engine::UI
{
class ScrollRect;
}

namespace Brelto::Tidewake::Interfaces
{

class GaugeImprovementController;
class GaugeWearController;
class PurchaseNotice;
class SectionButton;

// The pieces the hangar's screens are made of, in the game's style sheet (reference pixels of the
// 1080 x 1920 canvas): nodes placed on their parent's anchors, rounded panels, labels bound to a text key
// or written by the screen, icons and buttons. The screens build their rows, nodes and slots from them at
// run time too.
class HangarWidgets
{
public:
    static inline const Engine::Color DEEP_SEA = Engine::Color::FromHex(0x0B3C5D);
    static inline const Engine::Color SEA = Engine::Color::FromHex(0x1D7FB8);
    static inline const Engine::Color LAGOON = Engine::Color::FromHex(0x5FC3E4);
    static inline const Engine::Color SAND = Engine::Color::FromHex(0xF4EBD6);
    static inline const Engine::Color FOAM = Engine::Color::FromHex(0xFFFFFF);
    static inline const Engine::Color CORAL = Engine::Color::FromHex(0xFF6B5B);
    static inline const Engine::Color GOLD = Engine::Color::FromHex(0xF5B700);
    static inline const Engine::Color DIAMOND = Engine::Color::FromHex(0x5BD1FF);
    static inline const Engine::Color GREY = Engine::Color::FromHex(0x8C98A4);
    static constexpr float MARGIN = 48.0f;
    static constexpr float TOP = 96.0f + 160.0f;
    static constexpr float RADIUS = 32.0f;

    static Engine::GameObject& Node(Engine::GameObject& parent, const std::string& name);
    // A fixed-size node anchored at `anchor` of its parent, its centre `offset` away.
    static Engine::GameObject& Place(Engine::GameObject& node, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size);
    static Engine::GameObject& Stretch(Engine::GameObject& node, glm::vec2 insetMin = {0.0f, 0.0f},
                                       glm::vec2 insetMax = {0.0f, 0.0f});
    static Engine::UI::Image& Panel(Engine::GameObject& node, Engine::Color color, float radius = 0.0f,
                                    bool shadow = false, bool raycast = false);
    // A label; with a key it shows that text in the player's language, without one the screen writes it.
    static Engine::UI::Text& Label(Engine::GameObject& parent, const std::string& key, const std::string& material,
                                   float size, Engine::Color color, glm::vec2 anchor, glm::vec2 offset, glm::vec2 box,
                                   Engine::UI::TextAlignment alignment = Engine::UI::TextAlignment::Center);
    static Engine::UI::Image& Icon(Engine::GameObject& parent, const std::string& sprite, Engine::Color color,
                                   glm::vec2 anchor, glm::vec2 offset, float size);
    // A horizontal bar in a track; its fill scales along x from the left edge.
    static Engine::GameObject& Bar(Engine::GameObject& parent, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size,
                                   Engine::Color track, Engine::Color fill);
    // A full-screen canvas holding a screen or popup of class T, its root hidden.
    template <typename T> static T& Screen(Engine::Scene& scene, const std::string& name, int sortOrder);

    // A button face with its press effect and the game's button component of class T, registered with the
    // interface that enables it while shown (none for rows the screen enables itself).
    template <typename T>
    static T& Button(Engine::GameObject& node, BaseInterface* owner, Engine::Color color, float radius,
                     bool shadow = true)
    {
        auto& face = Panel(node, color, radius, shadow, true);
        auto& button = node.AddComponent<Engine::UI::Button>();
        button.m_TargetGraphic = face.template SelfRef<Engine::UI::Graphic>();
        auto& press = node.AddComponent<Tools::ButtonScaleAnimation>();
        press.m_Image = node.SelfRef();
        auto& game = node.AddComponent<T>();
        game.m_Button = button.template SelfRef<Engine::UI::Button>();
        button.SetInteractable(false);
        if (owner != nullptr)
        {
            owner->m_Buttons.push_back(game.template SelfRef<BaseInterfaceButton>());
        }
        return game;
    }

    template <typename T>
    static T& RoundButton(Engine::GameObject& parent, BaseInterface* owner, const std::string& sprite, glm::vec2 anchor,
                          glm::vec2 offset, float size = 144.0f, Engine::Color color = FOAM,
                          Engine::Color iconColor = DEEP_SEA)
    {
        Engine::GameObject& node = Place(Node(parent, "RoundButton"), anchor, offset, {size, size});
        T& button = Button<T>(node, owner, color, size * 0.5f);
        Icon(node, sprite, iconColor, {0.5f, 0.5f}, {0.0f, 0.0f}, size * 0.5f);
        return button;
    }

    // A pill button whose label the caller gets back through `label`.
    template <typename T>
    static T& PillButton(Engine::GameObject& parent, BaseInterface* owner, const std::string& key, glm::vec2 anchor,
                         glm::vec2 offset, glm::vec2 size, Engine::Color color, Engine::Color textColor,
                         Engine::UI::Text** label = nullptr)
    {
        Engine::GameObject& node = Place(Node(parent, "PillButton"), anchor, offset, size);
        T& button = Button<T>(node, owner, color, size.y * 0.5f);
        auto& text = Label(node, key, "Heading", std::min(52.0f, size.y * 0.36f), textColor, {0.5f, 0.5f},
                           {0.0f, 0.0f}, size - glm::vec2(48.0f, 8.0f));
        text.m_Wrap = false;
        text.m_AutoSize = true;
        text.m_FontSizeMin = 26.0f;
        text.m_FontSizeMax = std::min(52.0f, size.y * 0.36f);
        if (label != nullptr)
        {
            *label = &text;
        }
        return button;
    }

    // The sand background, the title under the header and the way back of a hangar screen.
    static Engine::GameObject& ScreenBase(BaseInterface& screen, const std::string& titleKey, bool opaque = true);
    // The toast that answers a refused purchase, at the bottom of the screen.
    static PurchaseNotice& Notice(BaseInterface& screen);
    // The four section cards in a 2 x 2 grid centred `offset` below the top of `parent`.
    static std::vector<SectionButton*> SectionGrid(Engine::GameObject& parent, BaseInterface& owner, float top);
    // A titled condition gauge (bar, destroyed and worn counts) on its own card.
    static GaugeWearController& WearCard(Engine::GameObject& parent, const std::string& titleKey, float top,
                                         float height);
    // The performance and comfort improvement gauges on their own card.
    static GaugeImprovementController& ImprovementCard(Engine::GameObject& parent, float top, float height);
    // A scrolled vertical list between `top` and the bottom margin; returns its content.
    static Engine::GameObject& ScrollList(Engine::GameObject& parent, float top, float bottom,
                                          Engine::UI::ScrollRect** scroll = nullptr);

    // The colour a price takes: the currency's own when the balance covers it, grey otherwise.
    static Engine::Color PriceColor(bool enough, bool hard);
    static std::string CoinText(long long value);
    static std::string DiamondText(long long value);
};

template <typename T> T& HangarWidgets::Screen(Engine::Scene& scene, const std::string& name, int sortOrder)
{
    Engine::GameObject& object = scene.CreateGameObject(name);
    object.AddComponent<Engine::UI::RectTransform>();
    auto& canvas = object.AddComponent<Engine::UI::Canvas>();
    canvas.m_SortOrder = sortOrder;
    Engine::GameObject& root = Stretch(Node(object, "Root"));
    auto& screen = object.AddComponent<T>();
    screen.m_Root = root.SelfRef();
    root.SetActive(false);
    return screen;
}

} // namespace Brelto::Tidewake::Interfaces
