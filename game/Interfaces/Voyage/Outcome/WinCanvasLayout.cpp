/*
 * Builds the Win screen: the shared result card first, then the mission line that only this screen
 * has. The order matters, because the line takes its place and width from the milestones line
 * already on the card. The references stored in Win let it show the line, fill its items and
 * resize the card later.
 */
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/Interfaces/Kit/LayoutKit.h"
#include "game/Interfaces/Voyage/Outcome/ConditionLayout.h"
#include "game/Interfaces/Voyage/Outcome/Win.h"
#include "game/Interfaces/Voyage/Outcome/WinCanvas.h"
#include "game/Interfaces/Voyage/VoyageLayoutParts.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
using Engine::GameObject;

constexpr float MISSION_LINE_HEIGHT = 96.0f;
// Serves both as the distance from the milestones line down to this one and as the height the card
// gains, so the two stay in step.
constexpr float MISSION_LINE_STEP = 112.0f;
constexpr float MISSION_ITEM_WIDTH = 176.0f;

// The line of a mission's rewards, under the milestones line of the result card; hidden until a mission
// voyage is won.
void BuildMissionLine(LayoutKit& kit, GameObject& card, Win& result)
{
    // Replaces the default in Win, so that ManageTexts spaces the items by the same width the
    // slots are built with.
    result.m_MissionItemWidth = MISSION_ITEM_WIDTH;
    float milestonesY = 0.0f;
    float width = 0.0f;
    for (Engine::Transform* child : card.GetTransform().GetChildren())
    {
        // The name ties this code to the shared layout: if no child carried it, the position and
        // the width would both stay at zero.
        if (child->GetGameObject().GetName() == "Milestones")
        {
            const auto& rect = LayoutKit::Rect(child->GetGameObject());
            milestonesY = rect.m_AnchoredPosition.y;
            width = rect.m_SizeDelta.x;
        }
    }
    GameObject& line = kit.Card(card, "Mission", {0.5f, 1.0f}, {0.0f, milestonesY - MISSION_LINE_STEP},
                                {width, MISSION_LINE_HEIGHT}, Style::INK_ON_DARK, Style::RADIUS_SMALL);
    kit.Icon(line, "mdi-flag-checkered", Style::ACCENT, {0.0f, 0.5f}, {48.0f, 0.0f}, 48.0f);
    kit.TextNode(line, "Label", "Condition_Mission", Style::BODY, Style::INK, {0.0f, 0.5f}, {300.0f, 0.0f},
                 {420.0f, 64.0f}, Engine::UI::TextAlignment::Left);
    // Points at the references in Win, so the loop below can fill them while it builds the slots.
    struct Item
    {
        const char* m_Name;
        Engine::Ref<GameObject>* m_Object;
        Engine::Ref<Engine::UI::Text>* m_Text;
    };
    const Item items[] = {
        {"Coins", &result.m_MissionSoftCurrencyObject, &result.m_MissionSoftCurrency},
        {"Diamonds", &result.m_MissionHardCurrencyObject, &result.m_MissionHardCurrency},
        {"Tokens", &result.m_MissionWeatherCurrencyObject, &result.m_MissionWeatherCurrency}};
    for (const Item& item : items)
    {
        // The slots all start at the right end of the line, on top of each other; Win::ManageTexts
        // moves those it shows apart.
        GameObject& slot =
            kit.PlacedNode(line, item.m_Name, {1.0f, 0.5f}, {-result.m_MissionItemWidth * 0.5f, 0.0f},
                           {result.m_MissionItemWidth, 64.0f});
        *item.m_Text =
            VoyageLayoutParts::Value(kit, slot, "Value", 40.0f, Style::ACCENT, {0.5f, 0.5f}, {0.0f, 0.0f},
                                     {result.m_MissionItemWidth - 16.0f, 64.0f}, true, 2)
                .SelfRef<Engine::UI::Text>();
        *item.m_Object = slot.SelfRef();
    }
    // Starts hidden to match m_IsCardGrown, which starts false: the card has no room for the line
    // until ShowMission grows it.
    line.SetActive(false);
    result.m_MissionObject = line.SelfRef();
    result.m_ResultCard = card.SelfRef();
    result.m_MissionHeight = MISSION_LINE_STEP;
}
} // namespace

void WinCanvas::BuildLayout(LayoutKit& kit)
{
    auto& win = kit.Screen<WinCanvas>(Data::CanvasType::Win, "WinCanvas");
    auto& result = LayoutKit::Root(win).AddComponent<Win>();
    GameObject& card = ConditionLayout::Build(kit, win, result, false);
    BuildMissionLine(kit, card, result);
}

} // namespace Brelto::Tidewake::Interfaces
