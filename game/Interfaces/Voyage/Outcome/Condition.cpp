#include "game/Interfaces/Voyage/Outcome/Condition.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Data/Currencies.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/LevelEnvironment.h"
#include "game/Gameplay/LevelMission.h"
#include "game/Gameplay/VoyageDay.h"
#include "game/Interfaces/Voyage/Outcome/VoyageRewards.h"
#include "game/Journeys/JourneyScriptableObject.h"
#include "game/Tools/AnalyticsManager.h"
#include "game/Tools/DistanceUnit.h"
#include "game/Tools/LocalizationManager.h"

#include <algorithm>
#include <cstdlib>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
void SetText(const Engine::Ref<Engine::UI::Text>& ref, const std::string& text)
{
    if (auto* label = ref.Get())
    {
        label->m_Text = text;
    }
}

Data::SavePlayerManager* Player()
{
    auto* save = Data::SaveManager::Instance();
    return save != nullptr ? save->_SavePlayerManager() : nullptr;
}
} // namespace

std::string Condition::Signed(int value, bool negative)
{
    // Nothing earned or spent reads "0", not "+0" or "-0".
    if (value == 0)
    {
        return "0";
    }
    return std::string(negative ? "-" : "+") + Tools::LocalizationManager::FormatBigNumber(std::abs(value));
}

void Condition::SetValue(float travelledDistance, float fuelUsed)
{
    const auto& library = Gameplay::VoyageDay::Library();
    m_TravelledDistanceReceived = m_TravelledDistanceValue = travelledDistance;
    m_TravelledDistanceCoinsValue =
        VoyageRewards::Coins(library.m_TravelledDistanceCoinValue, travelledDistance);
    m_FuelUsedCoinsValue = VoyageRewards::Coins(library.m_FuelUsedCoinValue, fuelUsed);
    if (auto* save = Data::SaveManager::Instance(); save != nullptr && save->_SaveJourneyManager() != nullptr)
    {
        save->_SaveJourneyManager()->AddJourneyCount();
    }
    const auto* environment = Gameplay::LevelEnvironment::Instance();
    m_WeatherScriptableObject = environment != nullptr ? environment->InitialWeather() : nullptr;
    ComputeTotalCoinsValue();
    ManageTexts();
}

void Condition::SendEndLevel(bool win, float fuelUsed)
{
    if (auto* analytics = Tools::AnalyticsManager::Instance())
    {
        analytics->SendCustomEvent("endLevel",
                                   {{"IsWin", win},
                                    {"IsMission", Gameplay::LevelMission::m_MissionIndex >= 0},
                                    {"EngineActivated", fuelUsed > 0.0f},
                                    {"DestinationID", Gameplay::LevelDestination::m_DestinationID}});
    }
}

void Condition::ComputeTotalCoinsValue()
{
    m_TotalCoinsValue = m_TravelledDistanceCoinsValue - m_FuelUsedCoinsValue;
}

void Condition::ManageTexts()
{
    SetText(m_TravelledDistance, Signed(m_TravelledDistanceCoinsValue, false) + TOTAL_SOFT_PREFIX);
    SetText(m_FuelUsed, Signed(m_FuelUsedCoinsValue, true) + TOTAL_SOFT_PREFIX);
    ComputeTotal();
    ComputeExperience();
    ComputeDistance();
}

void Condition::ComputeTotal()
{
    SetText(m_Total, Signed(m_TotalCoinsValue, m_TotalCoinsValue < 0) + TOTAL_SOFT_PREFIX);
    Data::Currencies::GainSoftCurrency(m_TotalCoinsValue);
}

void Condition::ComputeExperience()
{
    m_ExperienceValue = 0;
    auto* player = Player();
    const auto& library = Gameplay::VoyageDay::Library();
    if (player != nullptr && player->PlayerLevel() <= Game::LibraryManager::PLAYER_LEVEL_MAX - 1)
    {
        const float* ratio = nullptr;
        const auto& weathers = library.m_WeatherScriptableObjects;
        const auto found = std::find(weathers.begin(), weathers.end(), m_WeatherScriptableObject);
        const auto index = static_cast<std::size_t>(found - weathers.begin());
        if (m_WeatherScriptableObject != nullptr && found != weathers.end() &&
            index < library.m_WeatherExperienceRatio.size())
        {
            ratio = &library.m_WeatherExperienceRatio[index];
        }
        m_ExperienceValue = VoyageRewards::Experience(m_TravelledDistanceReceived,
                                                      library.m_TravelledDistanceBonusExperienceValue, ratio);
        player->GainExperience(m_ExperienceValue, library.m_ExperienceOffset,
                               Game::LibraryManager::PLAYER_LEVEL_MAX);
    }
    if (player != nullptr)
    {
        SetText(m_Experience,
                Engine::Localization::Instance().GetString(
                    "Condition_Experience", {Tools::LocalizationManager::FormatBigNumber(m_ExperienceValue),
                                             std::to_string(player->PlayerLevel())}));
    }
}

void Condition::ComputeDistance()
{
    const Journeys::JourneyScriptableObject* journey = Gameplay::LevelDestination::GetJourney();
    const float kilometres = journey != nullptr ? journey->m_JourneyDistance : 0.0f;
    const float journeyMiles = VoyageRewards::JourneyMiles(kilometres);
    m_TravelledDistanceValue =
        journeyMiles > 0.0f ? std::min(m_TravelledDistanceValue, journeyMiles) : m_TravelledDistanceValue;
    const float ratio = VoyageRewards::JourneyRatio(m_TravelledDistanceValue, kilometres);
    if (auto* fill = m_SliderDistance.Get())
    {
        fill->GetTransform().m_LocalScale.x = ratio;
    }
    SetText(m_LocalizationDistance,
            Engine::Localization::Instance().GetString(
                "Condition_Distance", {Tools::DistanceUnit::Distance(m_TravelledDistanceValue)}));
    m_WeatherTokensValue =
        VoyageRewards::WeatherTokens(journey != nullptr ? journey->m_JourneyWeatherTokenGain : 0, ratio);
    m_DiamondsValue = VoyageRewards::Diamonds(journey != nullptr ? journey->m_JourneyDiamondGain : 0, ratio);
    SetText(m_Milestones, Signed(m_WeatherTokensValue, false) + WEATHER_SUFFIX + "   " +
                              Signed(m_DiamondsValue, false) + DIAMOND_SUFFIX);
    Data::Currencies::AddWeatherTokenCurrency(m_WeatherTokensValue, false);
    Data::Currencies::AddHardCurrency(m_DiamondsValue);
}

} // namespace Brelto::Tidewake::Interfaces
