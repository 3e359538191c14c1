/*
 * Adds the mission rewards to the shared result card. Show first fits the card to the voyage, with
 * or without the mission line, then passes the statement on to Condition. ManageTexts fills the
 * reward items and packs those earned against the right end of the line.
 */
#include "game/Interfaces/Voyage/Outcome/Win.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace Brelto::Tidewake::Interfaces
{

void Win::Show(const Gameplay::VoyageStatement& statement)
{
    ShowMission(statement.m_IsMission);
    Condition::Show(statement);
}

void Win::ManageTexts()
{
    struct Item
    {
        const Engine::Ref<Engine::GameObject>& m_Object;
        const Engine::Ref<Engine::UI::Text>& m_Text;
        int m_Value;
        const char* m_Suffix;
    };
    // Right to left on the line: the items shown sit side by side from its right end.
    const Item items[] = {{m_MissionHardCurrencyObject, m_MissionHardCurrency, m_Statement.m_MissionDiamonds,
                           HARD_CURRENCY_SUFFIX},
                          {m_MissionWeatherCurrencyObject, m_MissionWeatherCurrency,
                           m_Statement.m_MissionWeatherTokens, WEATHER_CURRENCY_SUFFIX},
                          {m_MissionSoftCurrencyObject, m_MissionSoftCurrency, m_Statement.m_MissionCoins,
                           SOFT_CURRENCY_SUFFIX}};
    int shown = 0;
    for (const Item& item : items)
    {
        if (auto* text = item.m_Text.Get())
        {
            text->m_Text = Signed(item.m_Value, false) + item.m_Suffix;
        }
        // The text is written even for a reward of zero; the item's object is what hides it.
        Engine::GameObject* object = item.m_Object.Get();
        if (object == nullptr)
        {
            continue;
        }
        object->SetActive(item.m_Value > 0);
        if (item.m_Value > 0)
        {
            if (auto* rect = object->GetComponent<Engine::UI::RectTransform>())
            {
                // Only items already shown count, so a missing kind leaves no gap. At a width of
                // 176 the first centre is at -88 and the second at -264.
                rect->m_AnchoredPosition.x = -m_MissionItemWidth * (static_cast<float>(shown) + 0.5f);
            }
            ++shown;
        }
    }
    Condition::ManageTexts();
}

void Win::ShowMission(bool shown)
{
    if (auto* line = m_MissionObject.Get())
    {
        line->SetActive(shown);
    }
    auto* card = m_ResultCard.Get();
    auto* rect = card != nullptr ? card->GetComponent<Engine::UI::RectTransform>() : nullptr;
    // The flag remembers the card's present size, so showing two mission results in a row doesn't
    // grow it twice.
    if (rect == nullptr || shown == m_IsCardGrown)
    {
        return;
    }
    // The card keeps its top edge and grows or shrinks at the bottom.
    const float change = shown ? m_MissionHeight : -m_MissionHeight;
    // For a centred pivot, half the change keeps the top still: 112 more height would lift it by
    // 56, and the move of 56 down cancels that.
    rect->m_SizeDelta.y += change;
    rect->m_AnchoredPosition.y -= change * 0.5f;
    m_IsCardGrown = shown;
}

} // namespace Brelto::Tidewake::Interfaces
