/*
 * Holds the wave height and foam limits of one sea state, filled by Load and read through the
 * accessors. The zero defaults equal those Load falls back on.
 */
#pragma once

#include "engine/Assets/AssetDatabase.h"

#include <glm/vec2.hpp>
#include <string>

namespace Brelto::Tidewake::Gameplay
{

// Sea-surface preset chosen by the wind power of a sub-period.
class WeatherWaterScriptableObject
{
public:
    static constexpr const char* ASSET_TYPE = "waters";

    static WeatherWaterScriptableObject Load(const Engine::AssetReader& reader);

    const std::string& Name() const { return m_Name; }
    float WaveHeight() const { return m_WaveHeight; }
    glm::vec2 FoamLimit() const { return m_FoamLimit; }

    std::string m_Name;
    float m_WaveHeight = 0.0f;
    // The x part is the start and y the end, in the order of the asset's pair.
    glm::vec2 m_FoamLimit{0.0f, 0.0f};
};

} // namespace Brelto::Tidewake::Gameplay
