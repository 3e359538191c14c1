/*
 * Builds node trees for the voyage screens and hands back the part that code drives later: a fill,
 * a slider, a gauge, a dial or a text. Gauge is built on Bar, and SailDial takes its angle label
 * from Value. Sizes are derived from the width or radius passed in, so the parts keep their places
 * relative to each other when a screen asks for another size.
 */
#include "game/Interfaces/Voyage/VoyageLayoutParts.h"

#include "engine/UI/Image.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Voyage/GaugeWearInGameVisual.h"
#include "game/Interfaces/Voyage/WearEffect.h"

namespace Brelto::Tidewake::Interfaces
{

Engine::GameObject& VoyageLayoutParts::Bar(LayoutKit& kit, GameObject& parent, glm::vec2 anchor,
                                           glm::vec2 offset, glm::vec2 size, Engine::Color fill,
                                           Engine::Color groove)
{
    GameObject& track = kit.PlacedNode(parent, "Bar", anchor, offset, size);
    LayoutKit::Panel(track, groove, size.y * 0.5f, false, false);
    GameObject& bar = LayoutKit::Stretch(kit.Node(track, "Fill"));
    // With the pivot on the left edge, scaling x moves only the right end; a centred pivot would
    // grow the fill both ways.
    LayoutKit::Rect(bar).m_Pivot = {0.0f, 0.5f};
    LayoutKit::Panel(bar, fill, size.y * 0.5f, false, false);
    // Starts empty; the caller sets the share through this scale.
    bar.GetTransform().m_LocalScale.x = 0.0f;
    return bar;
}

Engine::UI::Slider& VoyageLayoutParts::Slider(LayoutKit& kit, GameObject& parent, glm::vec2 anchor,
                                              glm::vec2 offset, float width, float minValue, float maxValue,
                                              bool wholeNumbers)
{
    GameObject& node = kit.PlacedNode(parent, "Slider", anchor, offset, {width, 112.0f});
    // A fully transparent panel over the whole 112-high node, much taller than the 24-high groove.
    LayoutKit::Panel(node, Style::SURFACE.WithAlpha(0.0f), 0.0f, false, true);
    auto& slider = node.AddComponent<Engine::UI::Slider>();
    // Narrower than the node by the handle's 80, so a handle centred on either end of the groove
    // stays inside the node. For a width of 480 the groove is 400 and the handle overhangs it by
    // 40.
    GameObject& groove = kit.PlacedNode(node, "Groove", {0.5f, 0.5f}, {0.0f, 0.0f}, {width - 80.0f, 24.0f});
    LayoutKit::Panel(groove, Style::TRACK, 12.0f, false, false);
    GameObject& fill = LayoutKit::Stretch(kit.Node(groove, "Fill"));
    LayoutKit::Panel(fill, Style::PROGRESS, 12.0f, false, false);
    GameObject& handleArea = LayoutKit::Stretch(kit.Node(groove, "HandleArea"));
    GameObject& handle = kit.PlacedNode(handleArea, "Handle", {0.0f, 0.5f}, {0.0f, 0.0f}, {80.0f, 80.0f});
    // A corner radius of half the 80-wide side makes the handle round.
    auto& face = LayoutKit::Panel(handle, Style::SURFACE, 40.0f, true, false);
    face.m_OutlineWidth = 6.0f;
    face.m_OutlineColor = Style::ACCENT;
    slider.m_FillRect = LayoutKit::Rect(fill).SelfRef<Engine::UI::RectTransform>();
    slider.m_HandleRect = LayoutKit::Rect(handle).SelfRef<Engine::UI::RectTransform>();
    // Range and step mode come before the value, so the starting value is set on a slider that
    // already knows its limits.
    slider.SetRange(minValue, maxValue);
    slider.SetWholeNumbers(wholeNumbers);
    slider.SetValueWithoutNotify(minValue);
    return slider;
}

GaugeWearInGameVisual& VoyageLayoutParts::Gauge(LayoutKit& kit, GameObject& parent, glm::vec2 anchor,
                                                glm::vec2 offset, float width)
{
    GameObject& node = kit.PlacedNode(parent, "Gauge", anchor, offset, {width, 40.0f});
    auto& gauge = node.AddComponent<GaugeWearInGameVisual>();
    // The 104 kept free is 88 for the marks and a gap of 16. At a width of 400 the bar is 296 wide
    // and centred at 148, so it covers 0 to 296, and the marks cover 312 to 400.
    GameObject& fill = Bar(kit, node, {0.0f, 0.5f}, {(width - 104.0f) * 0.5f, 0.0f}, {width - 104.0f, 24.0f},
                           Style::HIGHLIGHT, Style::TRACK);
    gauge.m_Fill = fill.SelfRef();
    // Relies on Bar leaving an Image on the node it returns.
    gauge.m_FillImage = fill.GetComponent<Engine::UI::Image>()->SelfRef<Engine::UI::Image>();
    GameObject& marks = kit.PlacedNode(node, "WearMarks", {1.0f, 0.5f}, {-44.0f, 0.0f}, {88.0f, 40.0f});
    auto& effect = marks.AddComponent<WearEffect>();
    effect.m_Root = marks.SelfRef();
    for (int index = 0; index < 3; ++index)
    {
        // Flames are centred at 14, 44 and 74 from the left edge of the marks.
        GameObject& flame = kit.Icon(marks, "mdi-fire", Style::WARNING, {0.0f, 0.5f},
                                     {14.0f + 30.0f * static_cast<float>(index), 0.0f}, 32.0f);
        // The order of pushing matters: WearEffect shows marks by their index, so a wear index of
        // 1 lights the two leftmost.
        effect.m_WearEffects.push_back(flame.SelfRef());
        flame.SetActive(false);
    }
    marks.SetActive(false);
    gauge.m_WearEffect = effect.SelfRef<WearEffect>();
    return gauge;
}

VoyageLayoutParts::Dial VoyageLayoutParts::SailDial(LayoutKit& kit, GameObject& parent, glm::vec2 anchor,
                                                    glm::vec2 offset, float radius)
{
    Dial dial;
    // The touch area is the lower half-disc; its top edge holds the pivot.
    GameObject& root = kit.PlacedNode(parent, "Dial", anchor, offset, {radius * 2.0f, radius + 40.0f});
    LayoutKit::Panel(root, Style::SURFACE_SOFT, 0.0f, false, true).m_CornerRadius = radius * 0.25f;
    root.AddComponent<Engine::UI::RectMask>();
    // The disc is a full circle centred 20 below the root's top edge, and the mask cuts off what
    // rises above it. With a radius of 200 the root is 240 high and the disc ends 220 below the
    // top, leaving a margin of 20.
    GameObject& disc =
        kit.PlacedNode(root, "Disc", {0.5f, 1.0f}, {0.0f, -20.0f}, {radius * 2.0f, radius * 2.0f});
    LayoutKit::Panel(disc, Style::SURFACE, radius, false, false);
    // A fixed node of no size at the disc's centre. The pivot and the wind arrow are separate
    // children of it, so either can be turned about this point without turning the other.
    GameObject& centre = kit.PlacedNode(root, "Centre", {0.5f, 1.0f}, {0.0f, -20.0f}, {0.0f, 0.0f});
    GameObject& center = kit.PlacedNode(centre, "Pivot", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The sail: a boom from the pivot along the angle.
    GameObject& boom =
        kit.PlacedNode(center, "Sail", {0.5f, 0.5f}, {radius * 0.42f, 0.0f}, {radius * 0.84f, 20.0f});
    LayoutKit::Panel(boom, Style::ACCENT, 10.0f, false, false);
    GameObject& tip = kit.PlacedNode(center, "Tip", {0.5f, 0.5f}, {radius * 0.84f, 0.0f}, {40.0f, 40.0f});
    LayoutKit::Panel(tip, Style::ACCENT, 20.0f, false, false);
    GameObject& wind = kit.PlacedNode(centre, "Wind", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    kit.Icon(wind, "mdi-arrow-right-bold", Style::WARNING.WithAlpha(0.8f), {0.5f, 0.5f},
             {radius * 0.62f, 0.0f}, 72.0f);
    GameObject& hub = kit.PlacedNode(centre, "Hub", {0.5f, 0.5f}, {0.0f, 0.0f}, {48.0f, 48.0f});
    LayoutKit::Panel(hub, Style::INK, 24.0f, false, false);
    auto& angle = Value(kit, root, "Angle", 44.0f, Style::INK, {0.5f, 1.0f}, {0.0f, -radius * 0.55f - 20.0f},
                        {200.0f, 64.0f});
    // The dial holds plain pointers and owns nothing; they are good only while the nodes exist.
    dial.m_Root = &root;
    dial.m_Center = &center;
    dial.m_Wind = &wind;
    dial.m_Angle = &angle;
    dial.m_CentreNode = &centre;
    return dial;
}

Engine::UI::Text& VoyageLayoutParts::Value(LayoutKit& kit, GameObject& parent, const std::string& name,
                                           float size, Engine::Color color, glm::vec2 anchor,
                                           glm::vec2 offset, glm::vec2 box, bool bold, int alignment)
{
    // Any alignment other than 0 or 2 centres the text.
    const auto align = alignment == 0   ? Engine::UI::TextAlignment::Left
                       : alignment == 2 ? Engine::UI::TextAlignment::Right
                                        : Engine::UI::TextAlignment::Center;
    GameObject& node = kit.TextNode(parent, name, "", (bold ? Style::BODY_BOLD : Style::BODY).Sized(size),
                                    color, anchor, offset, box, align);
    auto& text = LayoutKit::TextOf(node);
    text.m_Wrap = false;
    // Text too long for the box shrinks on its single line, down to 60 per cent: a size of 44 may
    // fall to 26.4.
    text.m_AutoSize = true;
    text.m_FontSizeMin = size * 0.6f;
    text.m_FontSizeMax = size;
    return text;
}

} // namespace Brelto::Tidewake::Interfaces
