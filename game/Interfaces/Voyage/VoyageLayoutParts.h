#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Math/Mathf.h"

#include <glm/vec2.hpp>
#include <string>

namespace Engine::UI
{
class Slider;
class Text;
} // namespace Engine::UI

namespace Brelto::Tidewake::Interfaces
{

class LayoutKit;
class GaugeWearInGameVisual;
class WearEffect;

// Pieces the voyage's screens share on top of the layout kit: bars, sliders, condition gauges and the
// sail dial, in the style sheet's looks.
class VoyageLayoutParts
{
public:
    using GameObject = Engine::GameObject;

    // A rounded groove with a fill that grows from the left; the fill node is returned (scale x = share).
    static GameObject& Bar(LayoutKit& kit, GameObject& parent, glm::vec2 anchor, glm::vec2 offset,
                           glm::vec2 size, Engine::Color fill, Engine::Color groove);
    // A slider over a groove with a fill and a round handle.
    static Engine::UI::Slider& Slider(LayoutKit& kit, GameObject& parent, glm::vec2 anchor, glm::vec2 offset,
                                      float width, float minValue, float maxValue, bool wholeNumbers);
    // A condition bar with its wear marks (three flames that light up as the element works harder).
    static GaugeWearInGameVisual& Gauge(LayoutKit& kit, GameObject& parent, glm::vec2 anchor,
                                        glm::vec2 offset, float width);
    // A sail dial: the lower half-disc the finger turns, the sail on its pivot, the wind arrow and the
    // angle label. Returns the dial's root; the parts are found through the out-parameters.
    struct Dial
    {
        GameObject* m_Root = nullptr;
        GameObject* m_Center = nullptr;
        GameObject* m_Wind = nullptr;
        Engine::UI::Text* m_Angle = nullptr;
        GameObject* m_CentreNode = nullptr;
    };
    static Dial SailDial(LayoutKit& kit, GameObject& parent, glm::vec2 anchor, glm::vec2 offset,
                         float radius);
    // A text node whose text is left to code, shrinking to fit.
    static Engine::UI::Text& Value(LayoutKit& kit, GameObject& parent, const std::string& name, float size,
                                   Engine::Color color, glm::vec2 anchor, glm::vec2 offset, glm::vec2 box,
                                   bool bold = true, int alignment = 1);
};

} // namespace Brelto::Tidewake::Interfaces
