/*
 * Shows the day's number, its progress and the icons of its time sections, with either the wind or
 * the current in view. Initialization fills the panel and subscribes to the end of a day and to
 * the change button; Stop ends both subscriptions. Progress is read from the level time each
 * frame, while the day and icons are renewed only at the start and when a day ends.
 */
#include "game/Interfaces/Voyage/WeatherAction.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Gameplay/CurrentManager.h"
#include "game/Gameplay/LevelTime.h"
#include "game/Gameplay/NauticalManager.h"
#include "game/Gameplay/WeatherManager.h"
#include "game/Gameplay/WeatherScriptableObject.h"
#include "game/Interfaces/Voyage/ChangeButton.h"
#include "game/Interfaces/Voyage/CurrentElement.h"
#include "game/Interfaces/Voyage/MainActionButton.h"
#include "game/Interfaces/Voyage/NauticalElement.h"
#include "game/Interfaces/Voyage/WeatherElement.h"

#include <string>

namespace Brelto::Tidewake::Interfaces
{

void WeatherAction::ResetAction()
{
    SetProgress(0.0f);
    SetDay(0);
    // ManageVisual runs once for each flip of the view, as in the change button's handler. Here it
    // runs only if the current was showing, so the button stays in step with the flag.
    if (!m_IsNauticalActivated)
    {
        if (auto* button = m_NauticalActionButton.Get())
        {
            button->ManageVisual();
        }
    }
    m_IsNauticalActivated = true;
    ShowView();
    m_IsLock = false;
}

void WeatherAction::Initialization()
{
    const auto* time = Gameplay::LevelTime::Instance();
    SetProgress(time != nullptr ? time->TimeSecondRatio() : 0.0f);
    // The count is of finished days, so the running day is one more: with two finished the label
    // shows day 3. Without a level time it shows day 1.
    SetDay((time != nullptr ? time->FinishDayCount() : 0) + 1);
    ManageIcons();
    MainAction::Initialization();
    m_DaySubscription =
        Gameplay::LevelTime::OnTimeFinished.Subscribe([this] { LevelTime_OnTimeFinished(); }, this);
    m_ChangeSubscription =
        ChangeButton::OnButtonClicked.Subscribe([this] { ChangeButton_OnButtonClicked(); }, this);
}

void WeatherAction::Stop()
{
    MainAction::Stop();
    m_DaySubscription.Reset();
    m_ChangeSubscription.Reset();
}

void WeatherAction::ManualUpdate()
{
    // While locked the bar keeps its last length.
    if (m_IsLock)
    {
        return;
    }
    const auto* time = Gameplay::LevelTime::Instance();
    SetProgress(time != nullptr ? time->TimeSecondRatio() : 0.0f);
}

void WeatherAction::LevelTime_OnTimeFinished()
{
    const auto* time = Gameplay::LevelTime::Instance();
    SetDay((time != nullptr ? time->FinishDayCount() : 0) + 1);
    ManageIcons();
}

void WeatherAction::ChangeButton_OnButtonClicked()
{
    // The flag flips first because ShowView reads it.
    m_IsNauticalActivated = !m_IsNauticalActivated;
    ShowView();
    if (auto* button = m_NauticalActionButton.Get())
    {
        button->ManageVisual();
    }
}

// The two roots get opposite states from one flag, so wind and current are not shown together.
void WeatherAction::ShowView()
{
    if (auto* wind = m_NauticalRoot.Get())
    {
        wind->SetActive(m_IsNauticalActivated);
    }
    if (auto* current = m_CurrentRoot.Get())
    {
        current->SetActive(!m_IsNauticalActivated);
    }
}

void WeatherAction::SetDay(int day)
{
    // Stored even when the layout has no day label, so DayValue still answers.
    m_DayValue = day;
    if (auto* text = m_LocalizationDay.Get())
    {
        text->m_Text = Engine::Localization::Instance().GetString("Weather_Day", {std::to_string(day)});
    }
}

void WeatherAction::SetProgress(float ratio)
{
    if (auto* slider = m_Slider.Get())
    {
        // The bar is a scaled node, so the ratio is held within 0 to 1 to keep it from outgrowing
        // its track: 1.2 is drawn as 1.
        slider->GetTransform().m_LocalScale.x = Engine::Mathf::Clamp01(ratio);
    }
}

void WeatherAction::ManageIcons()
{
    const auto* weather = Gameplay::WeatherManager::Instance();
    const auto* nautical = Gameplay::NauticalManager::Instance();
    const auto* current = Gameplay::CurrentManager::Instance();
    // One count bounds all three loops, so the weather and current arrays need at least as many
    // entries as the nautical ones. A layout with fewer icons fills just those it has, and a
    // missing manager leaves its icons as they were.
    constexpr std::size_t COUNT = Gameplay::NauticalManager::ARRAY_COUNT;
    for (std::size_t k = 0; k < m_WeatherElements.size() && k < COUNT; ++k)
    {
        if (auto* icon = m_WeatherElements[k].Get(); icon != nullptr && weather != nullptr)
        {
            const auto& preset = weather->CurrentWeatherScriptableObjects()[k];
            icon->Initialization(weather->CurrentWeatherSprites()[k],
                                 preset != nullptr ? preset->LocalizationKey() : std::string());
        }
    }
    for (std::size_t k = 0; k < m_NauticalElements.size() && k < COUNT; ++k)
    {
        if (auto* icon = m_NauticalElements[k].Get(); icon != nullptr && nautical != nullptr)
        {
            icon->Initialization(nautical->CurrentNauticalSprites()[k], nautical->CurrentNauticalPowers()[k],
                                 nautical->CurrentNauticalAngles()[k]);
        }
    }
    for (std::size_t k = 0; k < m_CurrentElements.size() && k < COUNT; ++k)
    {
        if (auto* icon = m_CurrentElements[k].Get(); icon != nullptr && current != nullptr)
        {
            icon->Initialization(current->CurrentCurrentSprites()[k], current->CurrenCurrentPowers()[k],
                                 current->CurrentCurrentAngles()[k]);
        }
    }
}

} // namespace Brelto::Tidewake::Interfaces
