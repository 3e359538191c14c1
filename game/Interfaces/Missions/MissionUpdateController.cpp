/*
 * Runs the countdown to the next mission set and renews the set when it reaches zero or when the
 * player pays. While shown, the countdown loses the frame time in ManualUpdate; across a stop, a
 * pause or a quit it is worked out again from the saved value and stop time. Both kinds of renewal
 * go through ResetTimer, which starts a period, clears the saved missions, saves and raises
 * OnMissionUpdated. Initialization must run before the countdown is updated, and Stop saves the
 * state from which the next Initialization goes on.
 */
#include "game/Interfaces/Missions/MissionUpdateController.h"

#include "engine/Prefs/PreferenceStore.h"
#include "engine/Services/Localization.h"
#include "engine/Time/Time.h"
#include "engine/UI/Text.h"
#include "game/Data/Currencies.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SaveMissionManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/Kit/PurchaseConfirmation.h"
#include "game/Interfaces/Missions/UpdateMissionButton.h"
#include "game/Tools/AnalyticsManager.h"
#include "game/Tools/AudioManager.h"
#include "game/Tools/LocalizationDynamic.h"

#include <algorithm>
#include <cmath>

namespace Brelto::Tidewake::Interfaces
{

// The result may be negative, and callers need that: it tells how long ago the period ended. With
// 600 saved and 1000 seconds elapsed it is -400. A period of 0, the default, means no upper limit.
float MissionUpdateController::ComputeRemainingTime(float savedTimer, const std::string& stopTime,
                                                    const Engine::DateTime& now, float period)
{
    double elapsed = 0.0;
    if (const auto stopped = Engine::DateTime::ParseGeneral(stopTime))
    {
        elapsed = std::max(0.0, std::trunc(now.SecondsSince(*stopped)));
    }
    float remaining = savedTimer - static_cast<float>(elapsed);
    if (period > 0.0f)
    {
        remaining = std::min(remaining, period);
    }
    return remaining;
}

std::string MissionUpdateController::FormatTime(float seconds)
{
    // Fractions are cut off, so 59.9 shows as 59 seconds, and a negative time shows as zero. For
    // 3725 the parts are 1, 2 and 5.
    const long long whole = std::max(0LL, static_cast<long long>(seconds));
    const long long hours = (whole / 3600) % 24;
    const long long minutes = (whole / 60) % 60;
    const long long rest = whole % 60;
    const std::vector<std::string> parts{std::to_string(hours), std::to_string(minutes),
                                         std::to_string(rest)};
    // Each language writes its units its own way ("5 h 59 min" in French); without tables, as in English.
    const auto& texts = Engine::Localization::Instance();
    return texts.HasKey(COUNTDOWN_KEY) ? texts.GetString(COUNTDOWN_KEY, parts)
                                       : Engine::Localization::FormatArguments("{0}h {1}min {2}s", parts);
}

void MissionUpdateController::Initialization()
{
    // May already renew the set if the period ended while the screen was closed. It comes before
    // ShowTime so that the first text shown is the corrected time.
    InitializeUpdateTimer();
    ChangeUpdateButtonTimer();
    m_UpdateSubscription = UpdateMissionButton::OnButtonClicked.Subscribe(
        [this] { UpdateMissionButton_OnButtonClicked(); }, this);
    m_IsActive = true;
    ShowTime();
}

void MissionUpdateController::Stop()
{
    m_IsActive = false;
    Save();
    m_UpdateSubscription.Reset();
}

void MissionUpdateController::Save()
{
    if (auto* missions = Data::SavedMissions())
    {
        // The stop time is the point from which later elapsed time is counted, so the value saved
        // with it must be the current one.
        missions->SetUpdateTimerValue(m_CurrentTimeInSecond);
        missions->SetStopPlayTime();
    }
}

void MissionUpdateController::InitializeUpdateTimer()
{
    const auto* missions = Data::SavedMissions();
    if (missions == nullptr)
    {
        return;
    }
    m_CurrentTimeInSecond =
        ComputeRemainingTime(missions->_UpdateTimerValue(), missions->_StopPlayTime(),
                             Engine::DateTime::Now(), static_cast<float>(m_TimeMaxInSecond));
    if (m_CurrentTimeInSecond <= 0.0f)
    {
        // The overshoot is passed on as a positive number, so the new period counts from when the
        // old one ended and not from now.
        ResetTimer(-m_CurrentTimeInSecond);
    }
}

void MissionUpdateController::ResetTimer(float removeTimerValue)
{
    // At least 1, because fmod by zero gives no number. Whole missed periods drop out: 50000
    // seconds late with a period of 21600 leaves 6800, so 14800 remain. For an argument of zero or
    // more the result is above zero and at most one period.
    const float period = static_cast<float>(std::max(1, m_TimeMaxInSecond));
    m_CurrentTimeInSecond = period - std::fmod(removeTimerValue, period);
    // The old set goes and the new one comes in one commit: a kill never leaves a set half drawn.
    Engine::PreferenceBatch batch;
    if (auto* missions = Data::SavedMissions())
    {
        missions->ClearAllMissions();
    }
    // The new period is saved with its start at once, so a kill of the game now loses nothing.
    Save();
    // Raised while the batch is still open, so that what the listeners draw is saved together with
    // the clearing. The list must be empty by now, because the listener only adds missions.
    OnMissionUpdated.Invoke();
}

void MissionUpdateController::ManualUpdate()
{
    ComputeTimer();
}

void MissionUpdateController::ComputeTimer()
{
    // Shown before the subtraction, so the text is behind by one frame at most and does not show
    // the moment at or below zero.
    ShowTime();
    m_CurrentTimeInSecond -= Engine::Time::DeltaTime();
    if (m_CurrentTimeInSecond <= 0.0f)
    {
        ResetTimer(0.0f);
    }
}

void MissionUpdateController::ShowTime()
{
    if (auto* text = m_LocalizationUpdate.Get())
    {
        text->ManageText(FormatTime(m_CurrentTimeInSecond));
    }
}

void MissionUpdateController::ChangeUpdateButtonTimer()
{
    auto* text = m_UpdateValueText.Get();
    if (text == nullptr)
    {
        return;
    }
    text->m_Text = std::to_string(m_UpdateHardPrice) + UPDATE_BUTTON_SUFFIX;
    if (const auto* library = Game::LibraryManager::Instance())
    {
        // The material depends on the balance at this moment, so this method has to run again
        // after the balance changes, as it does after a paid renewal.
        text->m_FontMaterial = Data::Currencies::GetHardCurrency() < m_UpdateHardPrice
                                   ? library->m_NoCurrencyFontMaterial
                                   : library->m_HardCurrencyFontMaterial;
    }
}

void MissionUpdateController::UpdateMissionButton_OnButtonClicked(bool confirmed)
{
    // Tested on both passes, since the balance may have changed while the question was open. A
    // negative price would pass the balance test, so it is refused separately.
    if (m_UpdateHardPrice < 0 || Data::Currencies::GetHardCurrency() < m_UpdateHardPrice)
    {
        return;
    }
    if (!confirmed)
    {
        // The answer may come after this component is gone, so the callback holds a Ref and tests
        // it instead of capturing this.
        PurchaseConfirmation::Confirm(PurchaseConfirmation::Currency::Diamonds, m_UpdateHardPrice,
                                      [self = SelfRef<MissionUpdateController>()]
                                      {
                                          if (auto* update = self.Get())
                                          {
                                              update->UpdateMissionButton_OnButtonClicked(true);
                                          }
                                      });
        return;
    }
    {
        // The new missions and their price are saved together: a game killed now keeps both or neither.
        Engine::PreferenceBatch batch;
        // Zero gives a full new period: a paid renewal also restarts the countdown.
        ResetTimer(0.0f);
        Data::Currencies::RemoveHardCurrency(m_UpdateHardPrice);
    }
    if (auto* audio = Tools::AudioManager::Instance())
    {
        audio->PlayAudio(Data::AudioID::Validate);
    }
    ChangeUpdateButtonTimer();
    if (auto* analytics = Tools::AnalyticsManager::Instance())
    {
        analytics->SendCustomEvent(Tools::AnalyticsManager::ANALYTICS_HAS_RESET_MISSION_EVENT_NAME);
    }
}

void MissionUpdateController::OnApplicationPause(bool pause)
{
    if (pause)
    {
        m_IsOnPause = true;
        // Only a shown countdown has moved on since it was saved; a hidden one is still described by its
        // saved value and stop time, and resaving the stop time alone would lose the time in between.
        if (m_IsActive)
        {
            Save();
        }
        return;
    }
    if (m_IsActive)
    {
        // The time spent in the pause is taken off here from the saved pair, and a period that
        // ended meanwhile renews the set at once.
        InitializeUpdateTimer();
    }
    m_IsOnPause = false;
}

void MissionUpdateController::OnApplicationQuit()
{
    // The pause has already saved. Saving again would join the old countdown to a later stop time
    // and lose the seconds spent paused.
    if (m_IsActive && !m_IsOnPause)
    {
        Save();
    }
}

} // namespace Brelto::Tidewake::Interfaces
