#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "game/Gameplay/VoyageSettlement.h"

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
namespace Brelto::Tidewake::Interfaces
{

class DistanceCondition;

// The result card of a voyage: shows what the voyage's settlement paid (coins for the miles less the fuel,
// experience, weather tokens and diamonds at the journey's milestones). It pays nothing itself.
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
    // The experience gained ("+73 XP"), the level it leaves ("Level 13", or "Level 13 reached!" when it
    // rose), and the level's bar: what was there before the voyage, and the voyage's gain after it, both
    // scaled along x from 0 to 1 of the level.
    Engine::Ref<Engine::UI::Text> m_Experience;
    Engine::Ref<Engine::UI::Text> m_ExperienceLevel;
    Engine::Ref<Engine::GameObject> m_ExperienceBefore;
    Engine::Ref<Engine::GameObject> m_ExperienceGain;
    Engine::Ref<DistanceCondition> m_DistanceCondition;
    Engine::Ref<Engine::UI::Text> m_Milestones;
    Engine::Ref<Engine::GameObject> m_SliderDistance;

    // Writes the card for what the voyage paid.
    virtual void Show(const Gameplay::VoyageStatement& statement);

    const Gameplay::VoyageStatement& Statement() const { return m_Statement; }
    float TravelledDistanceValue() const { return m_Statement.m_ShownMiles; }
    int TravelledDistanceCoinsValue() const { return m_Statement.m_DistanceCoins; }
    int FuelUsedCoinsValue() const { return m_Statement.m_FuelCoins; }
    int TotalCoinsValue() const { return m_Statement.m_TotalCoins; }
    int ExperienceValue() const { return m_Statement.m_Experience; }
    int WeatherTokensValue() const { return m_Statement.m_WeatherTokens; }
    int DiamondsValue() const { return m_Statement.m_Diamonds; }

    // The level's bar after a gain of `gained` that left the player at `level` with `experience`: the shares
    // of the level held before and after the gain, and whether the gain raised the level.
    struct ExperienceBar
    {
        float m_Before = 0.0f;
        float m_After = 0.0f;
        bool m_LevelUp = false;
        bool operator==(const ExperienceBar&) const = default;
    };
    static ExperienceBar ComputeExperienceBar(int level, int experience, int gained, int experienceOffset);

    // "+250" or "-45" with the look of a gain or a loss.
    static std::string Signed(int value, bool negative);

protected:
    virtual void ManageTexts();

    // The "endLevel" analytics event of a finished voyage.
    static void SendEndLevel(bool win, bool engineUsed);

    Gameplay::VoyageStatement m_Statement;
};

} // namespace Brelto::Tidewake::Interfaces
