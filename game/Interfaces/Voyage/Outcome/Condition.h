#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <memory>
#include <string>

namespace Engine
{
class GameObject;
}
namespace Engine::UI
{
class Text;
}
namespace Brelto::Tidewake::Gameplay
{
class WeatherScriptableObject;
}

namespace Brelto::Tidewake::Interfaces
{

// The result of a voyage: computes and pays what it earns (coins for the miles less the fuel, experience,
// weather tokens and diamonds at the journey's milestones) and writes the result card.
class Condition : public Engine::Component
{
public:
    static constexpr const char* TOTAL_SOFT_PREFIX = " <sprite name=\"Coin\">";
    static constexpr const char* WEATHER_SUFFIX = " <sprite name=\"SkipCoin\">";
    static constexpr const char* DIAMOND_SUFFIX = " <sprite name=\"Diamond\">";

    Engine::Ref<Engine::UI::Text> m_TravelledDistance;
    Engine::Ref<Engine::UI::Text> m_FuelUsed;
    Engine::Ref<Engine::UI::Text> m_Total;
    Engine::Ref<Engine::UI::Text> m_LocalizationDistance;
    Engine::Ref<Engine::UI::Text> m_Experience;
    Engine::Ref<Engine::UI::Text> m_Milestones;
    Engine::Ref<Engine::GameObject> m_SliderDistance;

    // The voyage's final values: computes, pays and writes everything.
    virtual void SetValue(float travelledDistance, float fuelUsed);

    float TravelledDistanceValue() const { return m_TravelledDistanceValue; }
    int TravelledDistanceCoinsValue() const { return m_TravelledDistanceCoinsValue; }
    int FuelUsedCoinsValue() const { return m_FuelUsedCoinsValue; }
    int TotalCoinsValue() const { return m_TotalCoinsValue; }
    int ExperienceValue() const { return m_ExperienceValue; }
    int WeatherTokensValue() const { return m_WeatherTokensValue; }
    int DiamondsValue() const { return m_DiamondsValue; }

    // "+250" or "-45" with the look of a gain or a loss.
    static std::string Signed(int value, bool negative);

protected:
    virtual void ComputeTotalCoinsValue();
    virtual void ManageTexts();

    // The "endLevel" analytics event of a finished voyage.
    static void SendEndLevel(bool win, float fuelUsed);

    void ComputeTotal();
    void ComputeExperience();
    void ComputeDistance();

    float m_TravelledDistanceValue = 0.0f;
    float m_TravelledDistanceReceived = 0.0f;
    int m_TravelledDistanceCoinsValue = 0;
    int m_FuelUsedCoinsValue = 0;
    int m_TotalCoinsValue = 0;
    int m_ExperienceValue = 0;
    int m_WeatherTokensValue = 0;
    int m_DiamondsValue = 0;
    std::shared_ptr<const Gameplay::WeatherScriptableObject> m_WeatherScriptableObject;
};

} // namespace Brelto::Tidewake::Interfaces
