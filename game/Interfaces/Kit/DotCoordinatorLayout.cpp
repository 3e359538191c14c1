/*
 * Builds the dot row and the recipe for a single dot. BuildLayout creates the row and hands
 * BuildDot to the coordinator as its template, so no dot exists until the coordinator instantiates
 * one. BuildDot stacks four looks over the same square and stores a reference to each in the Dot
 * component, which picks the one to show.
 */
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "game/Interfaces/Kit/Dot.h"
#include "game/Interfaces/Kit/DotCoordinator.h"
#include "game/Interfaces/Kit/LayoutKit.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using Engine::GameObject;

constexpr float DOT_SIZE = 30.0f;
constexpr float DOT_SPACING = 54.0f;
constexpr int DOTS_SHOWN = 5;

GameObject& Look(GameObject& dot, const char* name, Engine::Color color, const char* glyph, Engine::Color ink)
{
    Engine::Scene& scene = dot.GetScene();
    GameObject& look = scene.CreateGameObject(name, &dot);
    look.AddComponent<Engine::UI::RectTransform>().Stretch();
    auto& disc = look.AddComponent<Engine::UI::Image>();
    disc.m_Color = color;
    // Half the side of the square, 15 of 30, rounds it into a full disc.
    disc.m_CornerRadius = DOT_SIZE * 0.5f;
    disc.m_RaycastTarget = false;
    // Without a glyph the look stays a plain disc and the ink colour goes unused.
    if (glyph != nullptr)
    {
        GameObject& sign = scene.CreateGameObject("Plus", &look);
        sign.AddComponent<Engine::UI::RectTransform>().Stretch({4.0f, 4.0f}, {4.0f, 4.0f});
        auto& image = sign.AddComponent<Engine::UI::Image>();
        image.m_Sprite = glyph;
        image.m_Color = ink;
        image.m_RaycastTarget = false;
    }
    return look;
}

// One dot: a filled disc when selected, a pale one when not; the new dot carries a plus.
void BuildDot(GameObject& object)
{
    auto& rect = object.AddComponent<Engine::UI::RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.m_SizeDelta = {DOT_SIZE, DOT_SIZE};
    auto& dot = object.AddComponent<Dot>();
    // The root is the dot object itself, parent of all four looks, so one scale on it reduces
    // whichever look is showing.
    dot.m_Root = object.SelfRef();
    dot.m_VisualEnabled = Look(object, "Enabled", Style::SELECTED, nullptr, Style::INK_ON_DARK).SelfRef();
    dot.m_VisualDisabled =
        Look(object, "Disabled", Style::ACCENT.WithAlpha(0.3f), nullptr, Style::INK_ON_DARK).SelfRef();
    dot.m_VisualNewEnabled =
        Look(object, "NewEnabled", Style::SELECTED, "mdi-plus", Style::INK_ON_DARK).SelfRef();
    dot.m_VisualNewDisabled =
        Look(object, "NewDisabled", Style::ACCENT.WithAlpha(0.3f), "mdi-plus", Style::ACCENT).SelfRef();
}
} // namespace

DotCoordinator& DotCoordinator::BuildLayout(LayoutKit& kit, GameObject& parent, glm::vec2 anchor,
                                            glm::vec2 offset, bool withNewDot)
{
    // The row is 5 times 54, or 270 wide. Five dots have their outer centres at -108 and 108, so
    // their edges reach 123 either side, within the row's 135.
    GameObject& row = kit.PlacedNode(parent, "Dots", anchor, offset,
                                     {DOT_SPACING * static_cast<float>(DOTS_SHOWN), DOT_SIZE});
    auto& dots = row.AddComponent<DotCoordinator>();
    // The row carries the coordinator and is also the parent of its dots.
    dots.m_DotParent = row.SelfRef();
    dots.m_DotTemplate = BuildDot;
    dots.m_WithNewDot = withNewDot;
    dots.m_DotVisibleCountMax = DOTS_SHOWN;
    dots.m_DotSpacing = DOT_SPACING;
    return dots;
}

} // namespace Brelto::Tidewake::Interfaces
