#pragma once

#include "engine/Calendar/DateTime.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

#include <string>

namespace Engine::UI
{
class Text;
}
namespace Brelto::Tidewake::Tools
{
class LocalizationDynamic;
}

namespace Brelto::Tidewake::Interfaces
{

// The countdown to the next renewal of the mission set, which runs in real time, also while the screen is
// closed or the game is not running, and the paid renewal. The saved countdown and the saved stop time are
// always written together, so that together they describe the countdown at any moment.
class MissionUpdateController : public Engine::Component
{
public:
    static constexpr const char* UPDATE_BUTTON_SUFFIX = " <sprite name=Diamond>";

    // Raised after a renewal cleared the offered missions.
    static inline Engine::Event<> OnMissionUpdated;

    Engine::Ref<Tools::LocalizationDynamic> m_LocalizationUpdate;
    Engine::Ref<Engine::UI::Text> m_UpdateValueText;
    int m_TimeMaxInSecond = 21600;
    int m_UpdateHardPrice = 20;

    // Seconds left from a saved countdown and stop time at `now`. A stop time in the future (the clock was
    // set back) counts as no time elapsed, and the result never exceeds one period; an unreadable stop
    // time counts as now.
    static float ComputeRemainingTime(float savedTimer, const std::string& stopTime,
                                      const Engine::DateTime& now, float period = 0.0f);
    static constexpr const char* COUNTDOWN_KEY = "Mission_Countdown";
    // "6h 0min 0s" for 21600 in English: hours of the day, minutes and seconds, in the selected language's
    // pattern (COUNTDOWN_KEY); whole days are not shown.
    static std::string FormatTime(float seconds);

    void Initialization();
    void Stop();
    void ManualUpdate();
    void ResetTimer(float removeTimerValue);

    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

    float CurrentTimeInSecond() const { return m_CurrentTimeInSecond; }
    bool IsActive() const { return m_IsActive; }

private:
    void InitializeUpdateTimer();
    void ComputeTimer();
    void ShowTime();
    void ChangeUpdateButtonTimer();
    void Save();
    // `confirmed`: the player said yes to a dear price (PurchaseConfirmation).
    void UpdateMissionButton_OnButtonClicked(bool confirmed = false);

    float m_CurrentTimeInSecond = 0.0f;
    bool m_IsOnPause = false;
    bool m_IsActive = false;
    Engine::Subscription m_UpdateSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
