#pragma once

#include "engine/Core/Ref.h"
#include "game/Interfaces/Voyage/MainAction.h"

#include <vector>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Text;
}

namespace Brelto::Tidewake::Interfaces
{

class CurrentElement;
class MainActionButton;
class NauticalElement;
class WeatherElement;

// The weather panel: the day, how far into it the voyage is, and the weather with the wind (or the
// current) of the day's four time sections.
class WeatherAction : public MainAction
{
public:
    Engine::Ref<Engine::UI::Text> m_LocalizationDay;
    Engine::Ref<Engine::GameObject> m_Slider;
    std::vector<Engine::Ref<WeatherElement>> m_WeatherElements;
    std::vector<Engine::Ref<NauticalElement>> m_NauticalElements;
    std::vector<Engine::Ref<CurrentElement>> m_CurrentElements;
    Engine::Ref<Engine::GameObject> m_NauticalRoot;
    Engine::Ref<Engine::GameObject> m_CurrentRoot;
    Engine::Ref<MainActionButton> m_NauticalActionButton;

    // Only the reset: the panel follows days, not time sections.
    void Initialize() override { ResetAction(); }
    void Initialization() override;
    void Stop() override;
    void Finish() override { m_IsLock = true; }
    void ManualUpdate() override;
    void ResetAction() override;

    void ChangeButton_OnButtonClicked();
    void LevelTime_OnTimeFinished();

    bool IsNauticalActivated() const { return m_IsNauticalActivated; }
    int DayValue() const { return m_DayValue; }

private:
    void SetDay(int day);
    void SetProgress(float ratio);
    void ManageIcons();
    void ShowView();

    bool m_IsNauticalActivated = true;
    int m_DayValue = 0;
    Engine::Subscription m_DaySubscription;
    Engine::Subscription m_ChangeSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
