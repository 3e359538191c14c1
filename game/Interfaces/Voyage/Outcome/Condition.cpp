/*
 * Fills the voyage's result card from a finished settlement and reports the voyage to analytics.
 * Show keeps the statement first, since ManageTexts reads the amounts from that copy, and sends
 * the event last. The level and its bar come from the saved player instead, who already holds the
 * gain, so ComputeExperienceBar works backwards to the state before the voyage. Labels and nodes
 * the layout leaves out are skipped.
 */
#include "game/Interfaces/Voyage/Outcome/Condition.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Mathf.h"
#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelDestination.h"
#include "game/Gameplay/LevelMission.h"
#include "game/Interfaces/Profile/LevelSystem.h"
#include "game/Interfaces/Voyage/Outcome/DistanceCondition.h"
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

} // namespace

// With an offset of 100, level 3 starts at 300. Experience 350 after a gain of 20 means 330
// before: if the level needs 300, the bar goes from 30/300 = 0.1 to 50/300, about 0.17. After a
// gain of 80 it was 270 before, under the start, so the level rose and the bar begins at 0.
Condition::ExperienceBar Condition::ComputeExperienceBar(int level, int experience, int gained,
                                                         int experienceOffset)
{
    const LevelSystem::Progress now = LevelSystem::Compute(level, experience, experienceOffset);
    if (now.m_IsMax)
    {
        // The top level has nothing left to fill, so both shares are full.
        return {1.0f, 1.0f, false};
    }
    // Level L begins at offset x L x (L - 1) / 2. A voyage raises the level by one at most, so a gain that
    // began under the present level's start raised it.
    const long long start = static_cast<long long>(experienceOffset) * level * (level - 1) / 2;
    // A negative gain counts as none, so the earlier experience is never above the present one.
    const long long before = static_cast<long long>(experience) - std::max(0, gained);
    // Level 1 starts at 0 and cannot have been risen to, so a gain larger than the saved
    // experience does not count as a rise there.
    const bool levelUp = experience >= start && before < start && level > 1;
    const long long beforeInLevel =
        levelUp ? 0 : std::clamp(before - start, 0LL, static_cast<long long>(now.m_InLevel));
    const auto share = [&](long long amount)
    {
        // A divisor of at least 1 keeps a level that needs nothing from dividing by zero.
        return static_cast<float>(amount) / static_cast<float>(std::max(1, now.m_Needed));
    };
    return {share(beforeInLevel), share(now.m_InLevel), levelUp};
}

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
    // Miles are shown as a gain and fuel as a loss whatever the amounts; only the total takes its
    // sign from its value.
    SetText(m_Total, Signed(m_Statement.m_TotalCoins, m_Statement.m_TotalCoins < 0) + TOTAL_SOFT_PREFIX);
    SetText(m_Experience,
            localization.GetString("Condition_Experience",
                                   {Tools::LocalizationManager::FormatBigNumber(m_Statement.m_Experience)}));
    const auto* library = Game::LibraryManager::Instance();
    // Without a saved player or the library, the level text and both bars stay as they were.
    if (auto* player = Data::SavedPlayer(); player != nullptr && library != nullptr)
    {
        // The settlement has already booked the gain: the saved level and experience are after it.
        const ExperienceBar bar = ComputeExperienceBar(player->PlayerLevel(), player->PlayerExperience(),
                                                       m_Statement.m_Experience, library->m_ExperienceOffset);
        SetText(m_ExperienceLevel,
                localization.GetString(bar.m_LevelUp ? "Condition_LevelUp" : "Condition_Level",
                                       {std::to_string(player->PlayerLevel())}));
        if (auto* before = m_ExperienceBefore.Get())
        {
            before->GetTransform().m_LocalScale.x = bar.m_Before;
        }
        if (auto* after = m_ExperienceGain.Get())
        {
            // This share includes the earlier one: at 0.1 and 0.17 the gain is the 0.07 beyond the
            // first bar.
            after->GetTransform().m_LocalScale.x = bar.m_After;
        }
    }
    if (auto* milestones = m_DistanceCondition.Get())
    {
        const auto* journey = Gameplay::LevelDestination::GetJourney();
        milestones->Initialization(journey != nullptr ? journey->m_JourneyWeatherTokenGain : 0,
                                   journey != nullptr ? journey->m_JourneyDiamondGain : 0,
                                   m_Statement.m_WeatherTokens, m_Statement.m_Diamonds);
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
