#pragma once

#include "engine/Assets/AssetDatabase.h"

#include <memory>
#include <string>

namespace Brelto::Tidewake::Interfaces
{

// A mission template (assets/data/missions/): its texts, the rewards of a won mission voyage and the
// difficulty range of the lent boat's element states.
class MissionElementScriptableObject
{
public:
    static constexpr const char* ASSET_TYPE = "missions";

    // Throws Engine::AssetError naming the file and field of a bad value.
    static std::shared_ptr<MissionElementScriptableObject> FromAsset(const Engine::AssetReader& reader);

    int m_Id = -1;
    std::string m_TitleKey;
    std::string m_DescriptionKey;
    int m_RewardSoftCurrency = 0;
    int m_RewardHardCurrency = 0;
    int m_RewardWeatherCurrency = 0;
    float m_RatioMinDifficulty = 0.0f;
    float m_RatioMaxDifficulty = 1.0f;
};

} // namespace Brelto::Tidewake::Interfaces
