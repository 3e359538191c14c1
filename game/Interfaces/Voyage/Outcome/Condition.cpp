#include "game/Interfaces/Voyage/Outcome/Condition.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/LevelMission.h"
#include "game/Tools/AnalyticsManager.h"
#include "game/Tools/DistanceUnit.h"
#include "game/Tools/LocalizationManager.h"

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

} // namespace

std::string Condition::Signed(int value, bool negative)
{
    return Tools::LocalizationManager::FormatSignedNumber(value, negative);
}

void Condition::Show(const Gameplay::VoyageStatement& statement)
{
    m_Statement = statement;
    ManageTexts();
    SendEndLevel(statement.m_Win, statement.m_FuelUsed > 0.0f);
}

void Condition::SendEndLevel(bool win, bool engineUsed)
{
    if (auto* analytics = Tools::AnalyticsManager::Instance())
    {
        analytics->SendCustomEvent("endLevel",
                                   {{"IsWin", win},
                                    {"IsMission", Gameplay::LevelMission::m_MissionIndex >= 0},
                                    {"EngineActivated", engineUsed},
                                    {"DestinationID", Gameplay::LevelDestination::m_DestinationID}});
    }
}

void Condition::ManageTexts()
{
    const auto& localization = Engine::Localization::Instance();
    SetText(m_TravelledDistance, Signed(m_Statement.m_DistanceCoins, false) + TOTAL_SOFT_PREFIX);
    SetText(m_FuelUsed, Signed(m_Statement.m_FuelCoins, true) + TOTAL_SOFT_PREFIX);
    SetText(m_Total, Signed(m_Statement.m_TotalCoins, m_Statement.m_TotalCoins < 0) + TOTAL_SOFT_PREFIX);
    if (auto* player = Data::SavedPlayer())
    {
        SetText(m_Experience,
                localization.GetString("Condition_Experience",
                                       {Tools::LocalizationManager::FormatBigNumber(m_Statement.m_Experience),
                                        std::to_string(player->PlayerLevel())}));
    }
    if (auto* fill = m_SliderDistance.Get())
    {
        fill->GetTransform().m_LocalScale.x = m_Statement.m_JourneyRatio;
    }
    const float miles = m_Statement.m_ShownMiles;
    SetText(m_LocalizationDistance,
            localization.GetString("Condition_Distance", {Tools::DistanceUnit::Distance(miles)}));
    SetText(m_Milestones, Signed(m_Statement.m_WeatherTokens, false) + WEATHER_SUFFIX + "   " +
                              Signed(m_Statement.m_Diamonds, false) + DIAMOND_SUFFIX);
}

} // namespace Brelto::Tidewake::Interfaces
