/*
 * Fills one mission card and reports its launch. Initialization stores the index and the won
 * state, writes texts and rewards, centres the visible rewards and connects the start button;
 * ManageInformations adds the boat and the route. A press travels from the card's own button
 * through the class-wide OnMissionLaunched, which carries the index. Stop disables the button and
 * ends the connection, and a later Initialization makes it anew.
 */
#include "game/Interfaces/Missions/MissionElement.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Interfaces/Missions/LaunchMissionButton.h"
#include "game/Journeys/JourneyScriptableObject.h"
#include "game/Tools/LocalizationSpecificWord.h"

#include <vector>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
void ShowReward(Engine::GameObject* row, Engine::UI::Text* text, int value, const char* suffix)
{
    if (row != nullptr)
    {
        // A reward of zero or less hides its pill; the text is still written, so it never keeps an
        // older amount.
        row->SetActive(value > 0);
    }
    if (text != nullptr)
    {
        text->m_Text = std::to_string(value) + suffix;
    }
}

void Word(const Engine::Ref<Tools::LocalizationSpecificWord>& word, const std::string& key)
{
    if (auto* localized = word.Get())
    {
        localized->Initialization(key);
    }
}
} // namespace

void MissionElement::Initialization(int index, const std::string& titleKey, const std::string& descriptionKey,
                                    int softCurrencyValue, int hardCurrencyValue, int weatherCurrencyValue,
                                    bool isValidated)
{
    m_Index = index;
    // Stored before anything else happens to the button, because ManageInteraction reads it at the
    // end of this method.
    m_IsValidated = isValidated;
    Word(m_LocalizationTitle, titleKey);
    Word(m_LocalizationDescription, descriptionKey);
    ShowReward(m_SoftCurrencyObject.Get(), m_SoftCurrencyValue.Get(), softCurrencyValue,
               SOFT_CURRENCY_SUFFIX);
    ShowReward(m_HardCurrencyObject.Get(), m_HardCurrencyValue.Get(), hardCurrencyValue,
               HARD_CURRENCY_SUFFIX);
    ShowReward(m_WeatherCurrencyObject.Get(), m_WeatherCurrencyValue.Get(), weatherCurrencyValue,
               WEATHER_CURRENCY_SUFFIX);
    // The rewards shown sit side by side in the middle of their row.
    std::vector<Engine::GameObject*> shown;
    // Reads the active flags that ShowReward has just set, so it must come after the three calls
    // above. The list fixes the order from left to right.
    for (auto* row : {m_SoftCurrencyObject.Get(), m_HardCurrencyObject.Get(), m_WeatherCurrencyObject.Get()})
    {
        if (row != nullptr && row->IsActiveSelf())
        {
            shown.push_back(row);
        }
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
    {
        auto* rect = shown[i]->GetComponent<Engine::UI::RectTransform>();
        const float step = rect->m_SizeDelta.x + 24.0f;
        // Spreads the pills evenly around x 0. With pills 264 wide the step is 288: one reward
        // lands at 0, two at -144 and 144, three at -288, 0 and 288. With none the loop does not
        // run, so size() - 1 is never taken of an empty list.
        rect->m_AnchoredPosition.x =
            (static_cast<float>(i) - static_cast<float>(shown.size() - 1) * 0.5f) * step;
    }
    if (auto* validated = m_ValidatedObject.Get())
    {
        validated->SetActive(isValidated);
    }
    if (auto* button = m_LaunchMissionButton.Get())
    {
        // A won mission has paid: its start button stays off until the next renewal replaces the card.
        m_LaunchSubscription =
            button->OnButtonClicked.Subscribe([this] { LaunchMissionButton_OnButtonClicked(); }, this);
        // Asks for an enabled button, but for a won mission this call disables it.
        ManageInteraction(true);
    }
}

void MissionElement::ManageInformations(const Boats::BoatScriptableObject& boat,
                                        const Journeys::JourneyScriptableObject& journey,
                                        bool randomDirection)
{
    Word(m_LocalizationBoatName, boat._LocalizationKeyName());
    const auto& ends = journey.JourneyDataList();
    // A journey without entries leaves the two place names as they were; the boat's name is
    // already set by then.
    if (ends.empty())
    {
        return;
    }
    const std::string first = ends.front().GetJourneyName();
    const std::string last = ends.back().GetJourneyName();
    // The flag picks the direction of travel. For a journey listed as A, B, C, true reads A to C
    // and false reads C to A; a single entry gives the same name twice.
    Word(m_LocalizationDepartureName, randomDirection ? first : last);
    Word(m_LocalizationDestinationName, randomDirection ? last : first);
}

void MissionElement::Stop()
{
    ManageInteraction(false);
    m_LaunchSubscription.Reset();
}

// Enabling needs both the caller's wish and a mission not yet won, so unlocking the cards after a
// tutorial cannot reopen a won one.
void MissionElement::ManageInteraction(bool isActive)
{
    if (auto* button = m_LaunchMissionButton.Get())
    {
        if (isActive && !m_IsValidated)
        {
            button->EnableButton();
        }
        else
        {
            button->DisableButton();
        }
    }
}

void MissionElement::LaunchMissionButton_OnButtonClicked()
{
    // Checked again at the press, so a won mission is not announced even if its button was somehow
    // enabled.
    if (!m_IsValidated)
    {
        OnMissionLaunched.Invoke(m_Index);
    }
}

} // namespace Brelto::Tidewake::Interfaces
