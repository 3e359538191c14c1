/*
 * Reads a sea preset from its asset, with a flat, foamless-limit default of zeros for the optional
 * fields and a check on the shape of the foam pair.
 */
#include "game/Gameplay/WeatherWaterScriptableObject.h"

#include <vector>

namespace Brelto::Tidewake::Gameplay
{

WeatherWaterScriptableObject WeatherWaterScriptableObject::Load(const Engine::AssetReader& reader)
{
    WeatherWaterScriptableObject preset;
    preset.m_Name = reader.Get<std::string>("name");
    preset.m_WaveHeight = reader.Get<float>("m_WaveHeight", 0.0f);
    const std::vector<float> foam = reader.GetList<float>("m_FoamLimit", {0.0f, 0.0f});
    // Must come before the indexing below, which needs two elements; the fallback pair passes.
    if (foam.size() != 2)
    {
        reader.Fail("m_FoamLimit", "must be a pair [start, end]");
    }
    preset.m_FoamLimit = glm::vec2(foam[0], foam[1]);
    return preset;
}

} // namespace Brelto::Tidewake::Gameplay
