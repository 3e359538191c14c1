/*
 * Builds the outcome screen for a win or a loss: a heading, the result card and the finish button.
 * Build fills the references of the given result component, through which Condition later writes
 * its texts and bar scales, and gives the canvas the result and the entrance animation it starts
 * on Show. The card is laid out from top to bottom; from the coin lines on, a running height y
 * places each block, so an added line pushes the rest down.
 */
#include "game/Interfaces/Voyage/Outcome/ConditionLayout.h"

#include "engine/UI/Image.h"
#include "engine/UI/Text.h"
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Voyage/Outcome/Condition.h"
#include "game/Interfaces/Voyage/Outcome/ConditionCanvas.h"
#include "game/Interfaces/Voyage/Outcome/DistanceCondition.h"
#include "game/Interfaces/Voyage/Outcome/FinishButton.h"
#include "game/Interfaces/Voyage/Outcome/Lose.h"
#include "game/Interfaces/Voyage/VoyageLayoutParts.h"
#include "game/Tools/AnimationController.h"
#include "game/Tools/MoveYAnimation.h"
#include "game/Tools/ScaleAnimation.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using Engine::GameObject;
using Engine::UI::TextAlignment;
using Parts = VoyageLayoutParts;
} // namespace

// Returns the card, not the screen's root. The lose flag picks the look and the card height, while
// the SOS line depends on the result being a Lose, so the two have to agree.
GameObject& ConditionLayout::Build(LayoutKit& kit, ConditionCanvas& canvas, Condition& result, bool lose)
{
    GameObject& root = LayoutKit::Root(canvas);
    auto& background = LayoutKit::Panel(LayoutKit::Stretch(kit.Node(root, "Background")), Style::BACKGROUND);
    background.m_UseGradient = true;
    background.m_GradientColor = lose ? Style::BACKGROUND_LOW : Style::PRIMARY_ACTION;
    const float top = Style::STATUS_BAR + Style::HEADER_HEIGHT;
    kit.Badge(root, lose ? "mdi-alert-octagon" : "mdi-trophy-outline", {0.5f, 1.0f}, {0.0f, -top - 104.0f},
              200.0f, 120.0f, (lose ? Style::WARNING : Style::COIN).WithAlpha(0.25f),
              lose ? Style::WARNING : Style::COIN);
    kit.TextNode(root, "Title", lose ? "Lose_Title" : "Win_Title", Style::TITLE, Style::INK_ON_DARK,
                 {0.5f, 1.0f}, {0.0f, -top - 272.0f}, {960.0f, 110.0f});
    kit.TextNode(root, "Subtitle", lose ? "Lose_Subtitle" : "Win_Subtitle", Style::BODY_MEDIUM,
                 Style::SURFACE_SOFT, {0.5f, 1.0f}, {0.0f, -top - 358.0f}, {960.0f, 64.0f});

    // The extra 88 is the height of one line, the SOS price on a lost voyage.
    const float cardHeight = lose ? 904.0f : 816.0f;
    // Half the height is taken off so that the top edge stays 420 below the header for both
    // heights; a win puts the centre at 420 + 408 = 828 below it.
    GameObject& card = kit.Card(root, "Result", {0.5f, 1.0f}, {0.0f, -top - 420.0f - cardHeight * 0.5f},
                                {Style::CARD_WIDTH, cardHeight}, Style::PANEL);
    kit.Icon(card, "mdi-map-marker", Style::ACCENT, {0.0f, 1.0f}, {88.0f, -72.0f}, 56.0f);
    result.m_LocalizationDistance = Parts::Value(kit, card, "Distance", 44.0f, Style::INK, {0.0f, 1.0f},
                                                 {460.0f, -60.0f}, {680.0f, 64.0f}, true, 0)
                                        .SelfRef<Engine::UI::Text>();
    // The distance bar with the journey's milestones: the tokens above it, the diamonds under it.
    constexpr float BAR_Y = -176.0f;
    constexpr float BAR_WIDTH = 888.0f;
    result.m_SliderDistance =
        Parts::Bar(kit, card, {0.5f, 1.0f}, {0.0f, BAR_Y}, {BAR_WIDTH, 28.0f}, Style::PROGRESS, Style::TRACK)
            .SelfRef();
    auto& milestones = card.AddComponent<DistanceCondition>();
    // The markers must span the same width as the bar to line up with it.
    milestones.m_Length = BAR_WIDTH;
    milestones.m_MarkerSize = 56.0f;
    // The bar is 28 high around -176 and so reaches from -162 to -190. The 56 high row above it
    // ends at -156 and the one below starts at -196, which leaves 6 on either side.
    milestones.m_TokenRoot =
        kit.PlacedNode(card, "TokenMilestones", {0.5f, 1.0f}, {0.0f, BAR_Y + 48.0f}, {BAR_WIDTH, 56.0f})
            .SelfRef();
    milestones.m_DiamondRoot =
        kit.PlacedNode(card, "DiamondMilestones", {0.5f, 1.0f}, {0.0f, BAR_Y - 48.0f}, {BAR_WIDTH, 56.0f})
            .SelfRef();
    result.m_DistanceCondition = milestones.SelfRef<DistanceCondition>();

    struct Line
    {
        const char* m_Key;
        const char* m_Icon;
        // Points at the result's own reference, which the loop below fills once the text exists.
        Engine::Ref<Engine::UI::Text>* m_Target;
        Engine::Color m_Color;
    };
    std::vector<Line> lines = {
        {"Condition_TravelledDistance", "mdi-ferry", &result.m_TravelledDistance, Style::ACCENT},
        {"Condition_FuelUsed", "mdi-gas-station", &result.m_FuelUsed, Style::WARNING},
    };
    auto* rescue = dynamic_cast<Lose*>(&result);
    if (rescue != nullptr)
    {
        lines.push_back({"Condition_SOSPrice", "mdi-alert-octagon", &rescue->m_SOSPrice, Style::WARNING});
    }
    // Lines are 88 apart: two sit at -300 and -388 and leave y at -476; a third sits at -476 and
    // leaves it at -564.
    float y = -300.0f;
    for (const Line& line : lines)
    {
        GameObject& row = kit.PlacedNode(card, "Line", {0.5f, 1.0f}, {0.0f, y}, {888.0f, 88.0f});
        kit.Icon(row, line.m_Icon, line.m_Color, {0.0f, 0.5f}, {40.0f, 0.0f}, 48.0f);
        kit.TextNode(row, "Label", line.m_Key, Style::BODY, Style::INK, {0.0f, 0.5f}, {330.0f, 0.0f},
                     {520.0f, 72.0f}, TextAlignment::Left);
        *line.m_Target = Parts::Value(kit, row, "Value", 44.0f, line.m_Color, {1.0f, 0.5f}, {-160.0f, 0.0f},
                                      {320.0f, 72.0f}, true, 2)
                             .SelfRef<Engine::UI::Text>();
        y -= 88.0f;
    }
    // y is now one step past the last line, so 40 is added to draw the rule just under that line:
    // at -436 after two lines, the second of which ends at -432.
    GameObject& rule = kit.PlacedNode(card, "Rule", {0.5f, 1.0f}, {0.0f, y + 40.0f}, {888.0f, 4.0f});
    LayoutKit::Panel(rule, Style::TRACK, 2.0f, false, false);
    GameObject& total = kit.PlacedNode(card, "Total", {0.5f, 1.0f}, {0.0f, y - 16.0f}, {888.0f, 96.0f});
    kit.TextNode(total, "Label", "Condition_Total", Style::HEADING.Sized(48.0f), Style::INK, {0.0f, 0.5f},
                 {260.0f, 0.0f}, {520.0f, 80.0f}, TextAlignment::Left);
    result.m_Total = Parts::Value(kit, total, "Value", 56.0f, Style::INK, {1.0f, 0.5f}, {-180.0f, 0.0f},
                                  {360.0f, 80.0f}, true, 2)
                         .SelfRef<Engine::UI::Text>();
    // A win now has y at -576. The milestones box below is centred at -744 and ends at -792, 24
    // above the card's lower edge at -816; a loss keeps the same 24, ending at -880 of 904.
    y -= 100.0f;
    // The experience: the level left by the voyage and its bar, the voyage's gain in its own tone.
    GameObject& experience = kit.Card(card, "Experience", {0.5f, 1.0f}, {0.0f, y - 52.0f}, {888.0f, 112.0f},
                                      Style::INK_ON_DARK, Style::RADIUS_SMALL);
    kit.Icon(experience, "mdi-star", Style::COIN, {0.0f, 1.0f}, {48.0f, -40.0f}, 48.0f);
    result.m_ExperienceLevel = Parts::Value(kit, experience, "Level", 34.0f, Style::INK, {0.0f, 1.0f},
                                            {340.0f, -40.0f}, {520.0f, 56.0f}, false, 0)
                                   .SelfRef<Engine::UI::Text>();
    result.m_Experience = Parts::Value(kit, experience, "Value", 34.0f, Style::ACCENT, {1.0f, 1.0f},
                                       {-150.0f, -40.0f}, {260.0f, 56.0f}, true, 2)
                              .SelfRef<Engine::UI::Text>();
    GameObject& track =
        kit.PlacedNode(experience, "ExperienceBar", {0.5f, 0.0f}, {0.0f, 30.0f}, {824.0f, 22.0f});
    LayoutKit::Panel(track, Style::TRACK, 11.0f, false, false);
    const auto fill = [&](const char* name, Engine::Color color) -> GameObject&
    {
        GameObject& bar = LayoutKit::Stretch(kit.Node(track, name));
        // A pivot on the left edge makes the bar grow to the right when Condition scales it along
        // x; a centred pivot would shrink it from both ends.
        LayoutKit::Rect(bar).m_Pivot = {0.0f, 0.5f};
        LayoutKit::Panel(bar, color, 11.0f, false, false);
        return bar;
    };
    // Gain is made first and Before second, so that Before lies over it: the gain's scale covers
    // the earlier share as well, and just the part beyond it should show.
    result.m_ExperienceGain = fill("Gain", Style::COIN).SelfRef();
    result.m_ExperienceBefore = fill("Before", Style::PROGRESS).SelfRef();
    GameObject& paid = kit.Card(card, "Milestones", {0.5f, 1.0f}, {0.0f, y - 168.0f}, {888.0f, 96.0f},
                                Style::INK_ON_DARK, Style::RADIUS_SMALL);
    kit.TextNode(paid, "Label", "Condition_Milestones", Style::BODY, Style::INK, {0.0f, 0.5f}, {230.0f, 0.0f},
                 {400.0f, 64.0f}, TextAlignment::Left);
    result.m_Milestones = Parts::Value(kit, paid, "Value", 40.0f, Style::INK, {1.0f, 0.5f}, {-220.0f, 0.0f},
                                       {420.0f, 64.0f}, true, 2)
                              .SelfRef<Engine::UI::Text>();

    // The button hangs on the root rather than the card, so it stays in place while the card
    // rises.
    kit.PillButton<FinishButton>(root, canvas, "Condition_Finish", {0.5f, 0.0f}, {0.0f, 176.0f},
                                 Style::PILL_BUTTON, lose ? Style::WARNING : Style::SURFACE,
                                 lose ? Style::INK_ON_DARK : Style::INK);

    // The card rises in as the screen shows.
    auto& controller = card.AddComponent<Tools::AnimationController>();
    auto& rise = card.AddComponent<Tools::MoveYAnimation>();
    rise.m_TargetNode = card.SelfRef();
    rise.m_InitialPositionY = -120.0f;
    rise.m_TargetPositionY = 0.0f;
    rise.m_Duration = 0.45f;
    rise.m_AnimationCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // The canvas starts only the controller, so the rise has to be in its list to run.
    controller.m_BaseAnimations = {rise.SelfRef<Tools::BaseAnimation>()};
    canvas.m_ShowAnimation = controller.SelfRef<Tools::AnimationController>();
    canvas.m_ResultContent = result.SelfRef<Condition>();
    return card;
}

} // namespace Brelto::Tidewake::Interfaces
