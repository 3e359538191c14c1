/*
 * Builds the start-up screen: a gradient background, the logo on two discs, the texts and a
 * progress bar. It hands LoadingCanvas the two parts it drives, the bar that its loading routine
 * scales and the animation that its Show starts.
 */
#include "engine/Core/Transform.h"
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Loading/LoadingCanvas.h"
#include "game/Tools/ScaleAnimation.h"

namespace Brelto::Tidewake::Interfaces
{

void LoadingCanvas::BuildLayout(LayoutKit& kit)
{
    using Engine::GameObject;
    auto& loading = kit.Screen<LoadingCanvas>(Data::CanvasType::Loading, "LoadingCanvas");
    GameObject& canvasObject = loading.GetGameObject();
    GameObject& root = LayoutKit::Root(loading);
    auto& background = LayoutKit::Panel(LayoutKit::Stretch(kit.Node(root, "Background")), Style::BACKGROUND);
    background.m_UseGradient = true;
    background.m_GradientColor = Style::PRIMARY_ACTION;
    // The corner radius is half the side, 280 of 560 here and 200 of 400 below, which makes both
    // panels round.
    LayoutKit::Panel(kit.PlacedNode(root, "Glow", {0.5f, 0.5f}, {0.0f, 300.0f}, {560.0f, 560.0f}),
                     Style::HIGHLIGHT.WithAlpha(0.16f), 280.0f, false, false);
    LayoutKit::Panel(kit.PlacedNode(root, "Ring", {0.5f, 0.5f}, {0.0f, 300.0f}, {400.0f, 400.0f}),
                     Style::INK_ON_DARK.WithAlpha(0.1f), 200.0f, false, false);
    GameObject& logo = kit.Icon(root, "emoji-26f5", Style::INK_ON_DARK, {0.5f, 0.5f}, {0.0f, 300.0f}, 280.0f);
    kit.TextNode(root, "Title", "Loading_Title", Style::DISPLAY, Style::INK_ON_DARK, {0.5f, 0.5f},
                 {0.0f, -40.0f}, {960.0f, 200.0f});
    kit.TextNode(root, "Tagline", "Loading_Tagline", Style::BODY_MEDIUM.Sized(44.0f), Style::HIGHLIGHT,
                 {0.5f, 0.5f}, {0.0f, -160.0f}, {900.0f, 80.0f});
    GameObject& track = kit.PlacedNode(root, "BarTrack", {0.5f, 0.0f}, {0.0f, 360.0f}, {720.0f, 28.0f});
    LayoutKit::Panel(track, Style::SURFACE.WithAlpha(0.18f), 14.0f, false, false);
    GameObject& bar = LayoutKit::Stretch(kit.Node(track, "Bar"));
    // The pivot on the left edge makes the bar grow to the right when its horizontal scale rises;
    // a centred pivot would spread it both ways.
    LayoutKit::Rect(bar).m_Pivot = {0.0f, 0.5f};
    LayoutKit::Panel(bar, Style::PROGRESS, 14.0f, false, false);
    // The bar starts empty, before the loading routine first sets it.
    bar.GetTransform().m_LocalScale.x = 0.0f;
    kit.TextNode(root, "Status", "Loading_Status", Style::CAPTION.Sized(36.0f),
                 Style::INK_ON_DARK.WithAlpha(0.8f), {0.5f, 0.0f}, {0.0f, 280.0f}, {900.0f, 64.0f});
    loading.m_Bar = bar.SelfRef();

    // The logo pops in, overshooting a little.
    auto& show = canvasObject.AddComponent<Tools::AnimationController>();
    auto& pop = canvasObject.AddComponent<Tools::ScaleAnimation>();
    pop.m_TargetNode = logo.SelfRef();
    pop.m_StartScale = glm::vec3(0.6f);
    pop.m_EndScale = glm::vec3(1.0f);
    pop.m_Duration = 0.6f;
    // At 0.7 of the 0.6 seconds, or 0.42 seconds, the curve peaks at 1.08: a scale of 0.6 + 0.4 *
    // 1.08 = 1.032, which then settles to 1.
    pop.m_AnimationCurve = Engine::AnimationCurve(
        {{0.0f, 0.0f, 0.0f, 2.0f}, {0.7f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    // The controller plays only what is in this list, so the scale animation has to be entered
    // here.
    show.m_BaseAnimations = {pop.SelfRef<Tools::BaseAnimation>()};
    loading.m_ShowAnimation = show.SelfRef<Tools::AnimationController>();
}

} // namespace Brelto::Tidewake::Interfaces
