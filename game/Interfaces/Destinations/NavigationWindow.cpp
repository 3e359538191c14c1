/*
 * Runs the navigation window: it shows the voyage and its forecast, and lets the player pay
 * weather tokens to let days pass. The selector's value is both the day shown and the price, one
 * token a day, and it is kept in m_CurrentTokenPrice. A change of the selector moves the wind
 * arrow, then sets the price, then refreshes the buttons. A skip goes through a confirmation,
 * saves the new day and balance together, and brings the window back to day 0. Initialization
 * subscribes to the skip button and the selector, and Stop ends both subscriptions.
 */
#include "game/Interfaces/Destinations/NavigationWindow.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Prefs/PreferenceStore.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Text.h"
#include "game/Data/Currencies.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/NauticalController.h"
#include "game/Gameplay/VoyageDay.h"
#include "game/Gameplay/WeatherController.h"
#include "game/Interfaces/Destinations/SkipButton.h"
#include "game/Interfaces/Destinations/SkipButtonVisual.h"
#include "game/Interfaces/Kit/BaseInterfaceButton.h"
#include "game/Interfaces/Kit/PurchaseConfirmation.h"
#include "game/Interfaces/Voyage/NauticalElement.h"
#include "game/Interfaces/Voyage/WeatherElement.h"
#include "game/Tools/AnalyticsManager.h"
#include "game/Tools/AudioManager.h"
#include "game/Tools/DistanceUnit.h"
#include "game/Tools/LocalizationManager.h"
#include "game/Tools/VibrationManager.h"

#include <cmath>
#include <stdexcept>

namespace Brelto::Tidewake::Interfaces
{

void NavigationWindow::Initialization()
{
    // Back to day 0 before anything is drawn, since ManageButtons works out both buttons from this
    // price.
    m_CurrentTokenPrice = 0;
    ManageWindArrow(0);
    try
    {
        if (auto* arrow = m_Arrow.Get())
        {
            arrow->GetTransform().SetLocalEulerAngles(
                {0.0f, 0.0f, Gameplay::LevelDestination::GetAngleDirection()});
        }
    }
    catch (const std::out_of_range&)
    {
        // A voyage outside the countries table has no direction to show; the window still opens.
    }
    ManageForecast();
    ShowTexts();
    if (auto* selector = m_WeatherSelector.Get())
    {
        // Set without raising the event, so opening the window plays no drop sound and no
        // vibration.
        selector->SetValueWithoutNotify(0.0f);
    }
    ManageButtons();
    // The skip event is static and carries no sender, so this window answers a click on any
    // SkipButton until Stop.
    m_SkipSubscription =
        SkipButton::OnButtonClicked.Subscribe([this] { SkipButton_OnButtonClicked(); }, this);
    if (auto* selector = m_WeatherSelector.Get())
    {
        m_SelectorSubscription =
            selector->OnValueChanged.Subscribe([this](float value) { OnSelectorValueChanged(value); }, this);
    }
}

void NavigationWindow::Stop()
{
    m_SkipSubscription.Reset();
    m_SelectorSubscription.Reset();
}

// Shows the wind of one day, counted from today as 0. Without a nautical controller it returns at
// once, and the day marker stays put as well.
void NavigationWindow::ManageWindArrow(int day)
{
    const auto* nautical = Gameplay::NauticalController::Instance();
    if (nautical == nullptr)
    {
        return;
    }
    if (auto* image = m_DirectionWeatherArrowImage.Get())
    {
        // The colour follows the strength of that day's wind, the rotation below its direction.
        image->m_Color = Gameplay::VoyageDay::Library().LerpNauticalColors(nautical->GetNauticalPower(day));
    }
    if (auto* arrow = m_DirectionWeatherArrow.Get())
    {
        arrow->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, nautical->GetRandomNauticalAngle(day)});
    }
    // The marker sits under the day's column.
    if (auto* marker = m_DayMarker.Get();
        marker != nullptr && day >= 0 && static_cast<std::size_t>(day) < m_WeatherElements.size())
    {
        auto* markerRect = marker->GetComponent<Engine::UI::RectTransform>();
        auto* column = m_WeatherElements[static_cast<std::size_t>(day)].Get();
        auto* columnRect =
            column != nullptr ? column->GetGameObject().GetComponent<Engine::UI::RectTransform>() : nullptr;
        if (markerRect != nullptr && columnRect != nullptr)
        {
            // Only x is copied, as it stands, so the marker lines up with the column only if both
            // are anchored alike.
            markerRect->m_AnchoredPosition.x = columnRect->m_AnchoredPosition.x;
        }
    }
}

// Fills the columns by their index, which is the number of days from today. The three lists are
// walked separately, so they may differ in length. A column with no weather or no controller keeps
// the icon it had.
void NavigationWindow::ManageForecast()
{
    const auto* weathers = Gameplay::WeatherController::Instance();
    const auto* nautical = Gameplay::NauticalController::Instance();
    for (std::size_t k = 0; k < m_WeatherElements.size(); ++k)
    {
        auto* icon = m_WeatherElements[k].Get();
        const auto weather = weathers != nullptr ? weathers->GetRandomWeather(static_cast<int>(k)) : nullptr;
        if (icon != nullptr && weather != nullptr)
        {
            icon->Initialization(weather->m_WeatherSprite);
        }
    }
    for (std::size_t k = 0; k < m_NauticalElements.size(); ++k)
    {
        auto* icon = m_NauticalElements[k].Get();
        if (icon == nullptr || nautical == nullptr)
        {
            continue;
        }
        const auto wind = nautical->GetRandomNautical(static_cast<int>(k));
        // A wind without a preset gets an empty sprite name but still passes on its power and
        // angle.
        icon->Initialization(wind.m_Preset != nullptr ? wind.m_Preset->m_NauticalSprite : std::string(),
                             wind.m_Power, nautical->GetRandomNauticalAngle(static_cast<int>(k)));
    }
    const auto& localization = Engine::Localization::Instance();
    for (std::size_t k = 0; k < m_DayTexts.size(); ++k)
    {
        if (auto* text = m_DayTexts[k].Get())
        {
            // Column 0 reads as the translated word for today, the later ones as day and month,
            // such as 07/03 for 7 March.
            text->m_Text = k == 0 ? localization.GetString("Navigation_Today")
                                  : Gameplay::VoyageDay::Of(static_cast<int>(k)).m_Date.Format("dd/MM");
        }
    }
}

void NavigationWindow::ShowTexts()
{
    const auto& localization = Engine::Localization::Instance();
    try
    {
        // Both names come from one call that may throw before either text is touched, so they
        // change together or not at all. The distance and today's label are written either way.
        const auto [departure, destination] = Gameplay::LevelDestination::GetDepartureDestinationNames();
        if (auto* text = m_LocalizationDeparture.Get())
        {
            text->m_Text = localization.GetString(departure);
        }
        if (auto* text = m_LocalizationDestination.Get())
        {
            text->m_Text = localization.GetString(destination);
        }
    }
    catch (const std::out_of_range&)
    {
        // A voyage outside the countries table has no names to show; the window still opens.
    }
    if (auto* text = m_LocalizationDistance.Get())
    {
        const int miles = Gameplay::LevelDestination::m_RealDistance;
        text->m_Text = localization.GetString("Destination_Distance",
                                              {Tools::DistanceUnit::Distance(static_cast<float>(miles))});
    }
    // The list is tested first, because front() on an empty vector is undefined. Only this label
    // needs translating; the other columns hold numeric dates.
    if (auto* today = m_DayTexts.empty() ? nullptr : m_DayTexts.front().Get())
    {
        today->m_Text = localization.GetString("Navigation_Today");
    }
}

void NavigationWindow::OnSelectorValueChanged(float value)
{
    if (auto* audio = Tools::AudioManager::Instance())
    {
        audio->PlayAudio(Data::AudioID::Drop);
    }
    Tools::VibrationManager::MediumImpact();
    // The fraction is cut off, so 2.8 counts as 2 days and costs 2 tokens.
    const int days = static_cast<int>(std::trunc(value));
    ManageWindArrow(days);
    // The price must be set before ManageButtons, which reads it.
    m_CurrentTokenPrice = days;
    ManageButtons();
}

void NavigationWindow::ManageButtons()
{
    const int balance = Data::Currencies::GetWeatherTokenCurrency();
    // With 5 tokens, a price of 3 turns the skip on; a price of 6 is too dear, and 0 means there
    // is nothing to skip.
    m_IsSkipOn = balance >= m_CurrentTokenPrice && m_CurrentTokenPrice > 0;
    if (auto* visual = m_SkipButtonVisual.Get())
    {
        visual->ManageVisual(m_IsSkipOn, m_CurrentTokenPrice, balance,
                             Gameplay::VoyageDay::Library().m_WeatherTokenMaxCount);
    }
    if (auto* skip = m_SkipButton.Get())
    {
        skip->ManageInteractableButton(m_IsSkipOn);
    }
    if (auto* overview = m_OverviewButton.Get())
    {
        // The overview opens only at price 0: with days selected, the player has to skip them or
        // move the selector back first.
        overview->ManageInteractableButton(IsOverviewOn());
    }
}

// Runs in two passes: the click arrives unconfirmed and asks PurchaseConfirmation, whose callback
// calls this again with confirmed set. The second pass tests m_IsSkipOn again before it pays.
void NavigationWindow::SkipButton_OnButtonClicked(bool confirmed)
{
    if (!m_IsSkipOn)
    {
        return;
    }
    const int days = m_CurrentTokenPrice;
    if (!confirmed)
    {
        // The callback holds a reference and a copy of the days instead of a bare this, so an
        // answer that comes after the window has gone does nothing. If the question was for 3 days
        // and the selector is now at 4, nothing is bought.
        PurchaseConfirmation::Confirm(PurchaseConfirmation::Currency::Tokens, days,
                                      [self = SelfRef<NavigationWindow>(), days]
                                      {
                                          // Only for the days the question was about.
                                          auto* window = self.Get();
                                          if (window != nullptr && window->m_CurrentTokenPrice == days)
                                          {
                                              window->SkipButton_OnButtonClicked(true);
                                          }
                                      });
        return;
    }
    auto* save = Data::SaveManager::Instance();
    auto* player = save != nullptr ? save->_SavePlayerManager() : nullptr;
    // The balance is read afresh, and all tests come before the batch, so a refused skip changes
    // neither the day nor the tokens.
    if (player == nullptr || days < 0 || Data::Currencies::GetWeatherTokenCurrency() < days)
    {
        return;
    }
    {
        // The days skipped and the tokens paid are saved together: a game killed now keeps both or neither.
        Engine::PreferenceBatch batch;
        player->AddDay(days);
        Data::Currencies::RemoveWeatherTokenCurrency(days);
    }
    if (auto* analytics = Tools::AnalyticsManager::Instance())
    {
        analytics->SendCustomEvent(Tools::AnalyticsManager::ANALYTICS_HAS_USED_SKIP_EVENT_NAME);
    }
    if (auto* selector = m_WeatherSelector.Get())
    {
        // The slider moves silently and the handler is then called by hand, so the reset to price
        // 0 runs once even when there is no slider.
        selector->SetValueWithoutNotify(0.0f);
    }
    OnSelectorValueChanged(0.0f);
    // Must come after AddDay, since the columns count from the current day and the skip has moved
    // it.
    ManageForecast();
}

} // namespace Brelto::Tidewake::Interfaces
