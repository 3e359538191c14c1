#include "game/Interfaces/Voyage/Outcome/Win.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/Content/MissionElementScriptableObject.h"
#include "game/Data/Currencies.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SaveMissionManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelMission.h"
#include "game/Gameplay/VoyageDay.h"

namespace Brelto::Tidewake::Interfaces
{

void Win::SetValue(float travelledDistance, float fuelUsed)
{
    m_MissionSoftCurrencyValue = m_MissionHardCurrencyValue = m_MissionWeatherCurrencyValue = 0;
    const int mission = Gameplay::LevelMission::m_MissionIndex;
    auto* save = Data::SaveManager::Instance();
    auto* missions = save != nullptr ? save->_SaveMissionManager() : nullptr;
    const bool isMission = mission >= 0 && missions != nullptr &&
                           static_cast<std::size_t>(mission) < missions->_ElementMissions().size();
    if (isMission)
    {
        const int missionId = missions->_ElementMissions()[static_cast<std::size_t>(mission)].m_MissionId;
        for (const auto& element : Gameplay::VoyageDay::Library().m_MissionElements)
        {
            if (element != nullptr && element->m_Id == missionId)
            {
                m_MissionSoftCurrencyValue = element->m_RewardSoftCurrency;
                m_MissionHardCurrencyValue = element->m_RewardHardCurrency;
                m_MissionWeatherCurrencyValue = element->m_RewardWeatherCurrency;
                break;
            }
        }
        missions->SetMissionToValidated(mission);
    }
    ShowMission(isMission);
    Condition::SetValue(travelledDistance, fuelUsed);
    if (isMission)
    {
        Data::Currencies::AddSoftCurrency(m_MissionSoftCurrencyValue);
        Data::Currencies::AddHardCurrency(m_MissionHardCurrencyValue);
        Data::Currencies::AddWeatherTokenCurrency(m_MissionWeatherCurrencyValue, false);
    }
    SendEndLevel(true, fuelUsed);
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
    const Item items[] = {{m_MissionHardCurrencyObject, m_MissionHardCurrency, m_MissionHardCurrencyValue,
                           HARD_CURRENCY_SUFFIX},
                          {m_MissionWeatherCurrencyObject, m_MissionWeatherCurrency,
                           m_MissionWeatherCurrencyValue, WEATHER_CURRENCY_SUFFIX},
                          {m_MissionSoftCurrencyObject, m_MissionSoftCurrency, m_MissionSoftCurrencyValue,
                           SOFT_CURRENCY_SUFFIX}};
    int shown = 0;
    for (const Item& item : items)
    {
        if (auto* text = item.m_Text.Get())
        {
            text->m_Text = Signed(item.m_Value, false) + item.m_Suffix;
        }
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
    if (rect == nullptr || shown == m_IsCardGrown)
    {
        return;
    }
    // The card keeps its top edge and grows or shrinks at the bottom.
    const float change = shown ? m_MissionHeight : -m_MissionHeight;
    rect->m_SizeDelta.y += change;
    rect->m_AnchoredPosition.y -= change * 0.5f;
    m_IsCardGrown = shown;
}

} // namespace Brelto::Tidewake::Interfaces
