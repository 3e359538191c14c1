#pragma once

#include "game/Interfaces/Voyage/Outcome/Condition.h"

namespace Brelto::Tidewake::Interfaces
{

// The result of a voyage that reached its harbour. After a mission voyage the mission is marked done in
// the same step as the voyage is paid, so a game closed during the end animation never pays it twice; the
// mission's rewards then show on a line of their own under the milestones, one item per kind earned.
class Win : public Condition
{
public:
    static constexpr const char* SOFT_CURRENCY_SUFFIX = "<sprite name=\"Coin\">";
    static constexpr const char* HARD_CURRENCY_SUFFIX = "<sprite name=\"Diamond\">";
    static constexpr const char* WEATHER_CURRENCY_SUFFIX = "<sprite name=\"SkipCoin\">";

    // The mission line and its three items (coins, diamonds, weather tokens), each with its text.
    Engine::Ref<Engine::GameObject> m_MissionObject;
    Engine::Ref<Engine::GameObject> m_MissionSoftCurrencyObject;
    Engine::Ref<Engine::GameObject> m_MissionHardCurrencyObject;
    Engine::Ref<Engine::GameObject> m_MissionWeatherCurrencyObject;
    Engine::Ref<Engine::UI::Text> m_MissionSoftCurrency;
    Engine::Ref<Engine::UI::Text> m_MissionHardCurrency;
    Engine::Ref<Engine::UI::Text> m_MissionWeatherCurrency;
    // The result card, which grows by `m_MissionHeight` downwards while the mission line shows, and the
    // room each shown item takes on the line, from its right end.
    Engine::Ref<Engine::GameObject> m_ResultCard;
    float m_MissionHeight = 0.0f;
    float m_MissionItemWidth = 200.0f;

    void SetValue(float travelledDistance, float fuelUsed) override;

    int MissionSoftCurrencyValue() const { return m_MissionSoftCurrencyValue; }
    int MissionHardCurrencyValue() const { return m_MissionHardCurrencyValue; }
    int MissionWeatherCurrencyValue() const { return m_MissionWeatherCurrencyValue; }

protected:
    void ManageTexts() override;

private:
    void ShowMission(bool shown);

    int m_MissionSoftCurrencyValue = 0;
    int m_MissionHardCurrencyValue = 0;
    int m_MissionWeatherCurrencyValue = 0;
    bool m_IsCardGrown = false;
};

} // namespace Brelto::Tidewake::Interfaces
