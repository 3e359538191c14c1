/*
 * Declares one mission card, which the controller fills in two calls: Initialization with the
 * template's texts and rewards, then ManageInformations with the boat, the journey and its
 * direction. The card refers to its texts, reward objects and button through Refs, while the index
 * and the validated flag are its own state, open to readers through the two getters.
 */
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

#include <string>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Text;
}
namespace Brelto::Tidewake::Boats
{
class BoatScriptableObject;
}
namespace Brelto::Tidewake::Journeys
{
class JourneyScriptableObject;
}
namespace Brelto::Tidewake::Tools
{
class LocalizationSpecificWord;
}

namespace Brelto::Tidewake::Interfaces
{

class LaunchMissionButton;

// One mission card: title, description, the lent boat, from where to where, the rewards and the start
// button. A won mission shows its mark and cannot be started again.
class MissionElement : public Engine::Component
{
public:
    static constexpr const char* SOFT_CURRENCY_SUFFIX = "<sprite name=\"Coin\">";
    static constexpr const char* HARD_CURRENCY_SUFFIX = "<sprite name=\"Diamond\">";
    static constexpr const char* WEATHER_CURRENCY_SUFFIX = "<sprite name=\"SkipCoin\">";

    // Static, so the cards share one event and a subscriber hears of it without knowing which
    // cards exist.
    static inline Engine::Event<int> OnMissionLaunched;

    Engine::Ref<Tools::LocalizationSpecificWord> m_LocalizationTitle;
    Engine::Ref<Tools::LocalizationSpecificWord> m_LocalizationDescription;
    Engine::Ref<Tools::LocalizationSpecificWord> m_LocalizationBoatName;
    Engine::Ref<Tools::LocalizationSpecificWord> m_LocalizationDepartureName;
    Engine::Ref<Tools::LocalizationSpecificWord> m_LocalizationDestinationName;
    Engine::Ref<Engine::GameObject> m_SoftCurrencyObject;
    Engine::Ref<Engine::GameObject> m_HardCurrencyObject;
    Engine::Ref<Engine::GameObject> m_WeatherCurrencyObject;
    Engine::Ref<Engine::UI::Text> m_SoftCurrencyValue;
    Engine::Ref<Engine::UI::Text> m_HardCurrencyValue;
    Engine::Ref<Engine::UI::Text> m_WeatherCurrencyValue;
    Engine::Ref<Engine::GameObject> m_ValidatedObject;
    Engine::Ref<LaunchMissionButton> m_LaunchMissionButton;

    // The index is the position in the saved mission list, not the place on screen; the two differ
    // when the controller skips a saved mission.
    void Initialization(int index, const std::string& titleKey, const std::string& descriptionKey,
                        int softCurrencyValue, int hardCurrencyValue, int weatherCurrencyValue,
                        bool isValidated);
    void ManageInformations(const Boats::BoatScriptableObject& boat,
                            const Journeys::JourneyScriptableObject& journey, bool randomDirection);
    // A renewal reaches this twice for the same card, once before the draw and once before the
    // rebuild, so repeated calls must do no harm.
    void Stop();
    void ManageInteraction(bool isActive);

    int Index() const { return m_Index; }
    bool IsValidated() const { return m_IsValidated; }

private:
    void LaunchMissionButton_OnButtonClicked();

    // Starts at -1, which is no position in the saved list.
    int m_Index = -1;
    bool m_IsValidated = false;
    Engine::Subscription m_LaunchSubscription;
};

} // namespace Brelto::Tidewake::Interfaces
