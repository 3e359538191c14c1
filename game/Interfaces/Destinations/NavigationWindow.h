#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

#include <vector>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Image;
class Slider;
class Text;
} // namespace Engine::UI

namespace Brelto::Tidewake::Interfaces
{

class BaseInterfaceButton;
class NauticalElement;
class SkipButtonVisual;
class WeatherElement;

// The chosen voyage before departure: from where to where, the course and distance, the forecast day by
// day from the real wind and weather models, and a selector that lets days pass for weather tokens.
class NavigationWindow : public Engine::Component
{
public:
    Engine::Ref<Engine::UI::Text> m_LocalizationDeparture;
    Engine::Ref<Engine::UI::Text> m_LocalizationDestination;
    Engine::Ref<Engine::UI::Text> m_LocalizationDistance;
    Engine::Ref<Engine::GameObject> m_Arrow;
    Engine::Ref<Engine::GameObject> m_DirectionWeatherArrow;
    Engine::Ref<Engine::UI::Image> m_DirectionWeatherArrowImage;
    std::vector<Engine::Ref<WeatherElement>> m_WeatherElements;
    std::vector<Engine::Ref<NauticalElement>> m_NauticalElements;
    // The date of each forecast day.
    std::vector<Engine::Ref<Engine::UI::Text>> m_DayTexts;
    // The marker under the day the selector points at.
    Engine::Ref<Engine::GameObject> m_DayMarker;
    Engine::Ref<Engine::UI::Slider> m_WeatherSelector;
    Engine::Ref<SkipButtonVisual> m_SkipButtonVisual;
    Engine::Ref<BaseInterfaceButton> m_SkipButton;
    Engine::Ref<BaseInterfaceButton> m_OverviewButton;

    void Initialization();
    // The harbours' names, the distance and "today" of the forecast, in the selected language.
    void ShowTexts();
    void Stop();
    void ManageButtons();

    void OnSelectorValueChanged(float value);
    // `confirmed`: the player said yes to a dear price (PurchaseConfirmation).
    void SkipButton_OnButtonClicked(bool confirmed = false);

    int CurrentTokenPrice() const { return m_CurrentTokenPrice; }
    bool IsSkipOn() const { return m_IsSkipOn; }
    bool IsOverviewOn() const { return m_CurrentTokenPrice <= 0; }

private:
    void ManageWindArrow(int day);
    void ManageForecast();

    int m_CurrentTokenPrice = 0;
    bool m_IsSkipOn = false;
    Engine::Subscription m_SkipSubscription;
    Engine::Subscription m_SelectorSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
