/*
 * Reads a mission template and checks its rewards and difficulty range before handing it out.
 */
#include "game/Content/MissionElementScriptableObject.h"

namespace Brelto::Tidewake::Interfaces
{

std::shared_ptr<MissionElementScriptableObject>
MissionElementScriptableObject::FromAsset(const Engine::AssetReader& reader)
{
    auto mission = std::make_shared<MissionElementScriptableObject>();
    mission->m_Id = reader.Get<int>("m_Id");
    mission->m_TitleKey = reader.Get<std::string>("m_TitleKey");
    mission->m_DescriptionKey = reader.Get<std::string>("m_DescriptionKey");
    mission->m_RewardSoftCurrency = reader.Get<int>("m_RewardSoftCurrency", 0);
    mission->m_RewardHardCurrency = reader.Get<int>("m_RewardHardCurrency", 0);
    mission->m_RewardWeatherCurrency = reader.Get<int>("m_RewardWeatherCurrency", 0);
    mission->m_RatioMinDifficulty = reader.Get<float>("m_RatioMinDifficulty", 0.0f);
    mission->m_RatioMaxDifficulty = reader.Get<float>("m_RatioMaxDifficulty", 1.0f);
    // Each reward is read again by name so that the error can name the faulty field; an absent
    // reward counts as 0 and passes.
    for (const char* field : {"m_RewardSoftCurrency", "m_RewardHardCurrency", "m_RewardWeatherCurrency"})
    {
        if (reader.Get<int>(field, 0) < 0)
        {
            reader.Fail(field, "is negative");
        }
    }
    // Together the three tests keep both ratios within 0 to 1. A minimum of 0.4 alone passes with
    // the default maximum of 1, equal values pass, and 0.6 with 0.5 fails.
    if (mission->m_RatioMinDifficulty < 0.0f || mission->m_RatioMaxDifficulty > 1.0f ||
        mission->m_RatioMinDifficulty > mission->m_RatioMaxDifficulty)
    {
        reader.Fail("m_RatioMinDifficulty", "and m_RatioMaxDifficulty must satisfy 0 <= min <= max <= 1");
    }
    return mission;
}

} // namespace Brelto::Tidewake::Interfaces
