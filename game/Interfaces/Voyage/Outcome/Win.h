#pragma once

#include "game/Interfaces/Voyage/Outcome/Condition.h"

namespace Brelto::Tidewake::Interfaces
{

// The result of a voyage that reached its harbour. After a mission voyage the mission's rewards, paid by
// the voyage's settlement with the voyage, show on a line of their own under the milestones, one item per
// kind earned.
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

    void Show(const Gameplay::VoyageStatement& statement) override;

    int MissionSoftCurrencyValue() const { return m_Statement.m_MissionCoins; }
    int MissionHardCurrencyValue() const { return m_Statement.m_MissionDiamonds; }
    int MissionWeatherCurrencyValue() const { return m_Statement.m_MissionWeatherTokens; }

protected:
    void ManageTexts() override;

private:
    void ShowMission(bool shown);

    bool m_IsCardGrown = false;
};

} // namespace Brelto::Tidewake::Interfaces
