#pragma once

#include "engine/Core/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Kit/Style.h"
#include "game/Tools/ButtonScaleAnimation.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace Brelto::Tidewake::Interfaces
{

class GaugeImprovementController;
class GaugeWearController;
class PurchaseNotice;
class SectionButton;

// The pieces the hangar's screens share, built with the layout kit: their backgrounds, section cards,
// gauge cards, price buttons, done marks, lists and the refusal notice. The screens also build their
// rows, tree nodes and slots from them at run time, through a kit on the running scene.
class HangarWidgets
{
public:
    static constexpr float TOP = Style::STATUS_BAR + Style::HEADER_HEIGHT;

    // A kit on the running scene, for rows built while the game runs.
    static LayoutKit RuntimeKit(Engine::Scene& scene);

    static Engine::UI::Text& Text(LayoutKit& kit, Engine::GameObject& parent, const std::string& key,
                                  Style::TextLook look, Engine::Color color, glm::vec2 anchor,
                                  glm::vec2 offset, glm::vec2 box,
                                  Engine::UI::TextAlignment alignment = Engine::UI::TextAlignment::Center);
    // Shrinks a text down to `minSize` rather than letting it overflow its box.
    static Engine::UI::Text& Fit(Engine::UI::Text& text, float minSize, bool wrap = false);
    static Engine::UI::Image& Picture(LayoutKit& kit, Engine::GameObject& parent, const std::string& sprite,
                                      Engine::Color color, glm::vec2 anchor, glm::vec2 offset, float size);
    // A horizontal bar in a track; its fill scales along x from the left edge.
    static Engine::GameObject& Bar(LayoutKit& kit, Engine::GameObject& parent, glm::vec2 anchor,
                                   glm::vec2 offset, glm::vec2 size, Engine::Color track, Engine::Color fill);

    // A button of a row that its screen enables and disables itself.
    template <typename T>
    static T& RowButton(Engine::GameObject& node, Engine::Color color, float radius, bool shadow)
    {
        auto& face = LayoutKit::Panel(node, color, radius, shadow);
        auto& button = node.AddComponent<Engine::UI::Button>();
        button.m_TargetGraphic = face.template SelfRef<Engine::UI::Graphic>();
        auto& press = node.AddComponent<Tools::ButtonScaleAnimation>();
        press.m_Image = node.SelfRef();
        auto& game = node.AddComponent<T>();
        game.m_Button = button.template SelfRef<Engine::UI::Button>();
        button.SetInteractable(false);
        return game;
    }

    // A row's information button: a tinted disc with the information icon, pressed anywhere in the finger
    // wide square around it.
    template <typename T>
    static T& InfoButton(LayoutKit& kit, Engine::GameObject& parent, glm::vec2 anchor, glm::vec2 offset,
                         float disc)
    {
        Engine::GameObject& node =
            kit.PlacedNode(parent, "Info", anchor, offset, {Style::TOUCH_TARGET, Style::TOUCH_TARGET});
        T& button = RowButton<T>(node, Style::PRIMARY_ACTION.WithAlpha(0.0f), 0.0f, false);
        Engine::GameObject& face = kit.PlacedNode(node, "Disc", {0.5f, 0.5f}, {0.0f, 0.0f}, {disc, disc});
        LayoutKit::Panel(face, Style::ACCENT.WithAlpha(0.12f), disc * 0.5f, false, false);
        kit.Icon(face, "mdi-information-variant", Style::ACCENT, {0.5f, 0.5f}, {0.0f, 0.0f}, disc * 0.68f);
        return button;
    }

    // A price button in coins or diamonds; its text (written by the screen) comes back through `text`.
    // Without an owner the button is a row's. A face lower than a finger takes presses a little above and
    // below it.
    template <typename T>
    static T& PriceButton(LayoutKit& kit, Engine::GameObject& parent, BaseInterface* owner, glm::vec2 anchor,
                          glm::vec2 offset, glm::vec2 size, bool hard, Engine::UI::Text*& text)
    {
        Engine::GameObject& node =
            kit.PlacedNode(parent, hard ? "HardPrice" : "SoftPrice", anchor, offset, size);
        const Engine::Color face = hard ? Style::DIAMOND_FACE : Style::COIN_FACE;
        T& button = owner != nullptr ? kit.Button<T>(node, *owner, face, size.y * 0.5f, false)
                                     : RowButton<T>(node, face, size.y * 0.5f, false);
        const float fontSize = std::min(44.0f, size.y * 0.36f);
        text = &Fit(Text(kit, node, "", Style::NUMBER.Sized(fontSize), Style::INK, {0.5f, 0.5f}, {0.0f, 0.0f},
                         size - glm::vec2(24.0f, 8.0f)),
                    24.0f);
        if (size.y < Style::TOUCH_TARGET)
        {
            kit.TouchArea(node, {size.x, Style::TOUCH_TARGET});
        }
        return button;
    }
    // A green mark with a check and a text: a row in order, an element owned.
    static Engine::GameObject& DoneMark(LayoutKit& kit, Engine::GameObject& parent, const std::string& key,
                                        glm::vec2 anchor, glm::vec2 offset, glm::vec2 size);

    // The sand background (for opaque screens) of a hangar screen; returns its root.
    static Engine::GameObject& ScreenBase(LayoutKit& kit, BaseInterface& screen, bool opaque);
    // The toast that answers a refused purchase, at the bottom of the screen.
    static PurchaseNotice& Notice(LayoutKit& kit, BaseInterface& screen);
    // The four section cards in a 2 x 2 grid from `top` below the top of `parent`.
    static std::vector<SectionButton*> SectionGrid(LayoutKit& kit, Engine::GameObject& parent,
                                                   BaseInterface& owner, float top);
    // A titled condition gauge (bar, destroyed and worn counts) on its own card.
    static GaugeWearController& WearCard(LayoutKit& kit, Engine::GameObject& parent,
                                         const std::string& titleKey, float top, float height);
    // The performance and comfort improvement gauges on their own card.
    static GaugeImprovementController& ImprovementCard(LayoutKit& kit, Engine::GameObject& parent, float top,
                                                       float height);
    // A scrolled vertical list between `top` below the parent's top and `bottom` above its bottom; returns
    // its content.
    static Engine::GameObject& ScrollList(LayoutKit& kit, Engine::GameObject& parent, float top,
                                          float bottom);

    // The colour a price takes: the currency's own when the balance covers it, muted otherwise.
    static Engine::Color PriceColor(bool enough, bool hard);
    static std::string CoinText(long long value);
    static std::string DiamondText(long long value);
    // The shortest decimal form of a value, with the decimal comma in French.
    static std::string NumberText(float value);
};

} // namespace Brelto::Tidewake::Interfaces
