/*
 * Builds one weather record from an asset reader, field by field, with a fallback for most fields
 * that are absent. Values with a fixed range are checked right after they are read, and a bad one
 * is reported through the reader under its own field name. The colour helpers descend into a child
 * reader for each sky or water block, so their reports concern the nested field.
 */
#include "game/Gameplay/WeatherScriptableObject.h"

#include "game/Game/LibraryManager.h"

namespace Brelto::Tidewake::Gameplay
{

namespace
{
Engine::Color ReadColor(const Engine::AssetReader& reader, const char* field)
{
    // Tested before the lookup below, so a missing colour is reported under its field name.
    if (!reader.Has(field))
    {
        reader.Fail(field, "is missing");
    }
    return Game::LibraryManager::ReadColor(reader, reader.Json().at(field), field);
}

SkyboxParameter ReadSkybox(const Engine::AssetReader& parent, const char* field)
{
    SkyboxParameter sky;
    // The block is optional: without it the default colours stay, but once it is present both
    // colours are required.
    if (parent.Has(field))
    {
        const Engine::AssetReader reader = parent.Child(field);
        sky.m_UpColor = ReadColor(reader, "m_UpColor");
        sky.m_DownColor = ReadColor(reader, "m_DownColor");
    }
    return sky;
}

WaterParameter ReadWater(const Engine::AssetReader& parent, const char* field)
{
    WaterParameter water;
    // Same rule as for the sky: no block keeps the defaults, a block must give both colours.
    if (parent.Has(field))
    {
        const Engine::AssetReader reader = parent.Child(field);
        water.m_BaseColor = ReadColor(reader, "m_BaseColor");
        water.m_SecondColor = ReadColor(reader, "m_SecondColor");
    }
    return water;
}
} // namespace

WeatherScriptableObject WeatherScriptableObject::Load(const Engine::AssetReader& reader)
{
    WeatherScriptableObject weather;
    // The name is read without a fallback, unlike the fields that follow.
    weather.m_Name = reader.Get<std::string>("name");
    weather.m_ID = reader.Get<int>("m_ID", 0);
    weather.m_LocalizationKey = reader.Get<std::string>("m_LocalizationKey", "");
    weather.m_WeatherSprite = reader.Get<std::string>("m_WeatherSprite", "");
    weather.m_WeatherBWSprite = reader.Get<std::string>("m_WeatherBWSprite", "");
    weather.m_WeatherNightSprite = reader.Get<std::string>("m_WeatherNightSprite", "");
    weather.m_WeatherNightBWSprite = reader.Get<std::string>("m_WeatherNightBWSprite", "");
    weather.m_PowerMinRatio = reader.Get<float>("m_PowerMinRatio", 0.0f);
    weather.m_PowerMaxRatio = reader.Get<float>("m_PowerMaxRatio", 1.0f);
    // Written as a negated "all hold" test so that NaN, which fails every comparison, is rejected
    // too. Equal ratios such as 0.5 and 0.5 pass; 0.6 and 0.4 do not.
    if (!(weather.m_PowerMinRatio >= 0.0f && weather.m_PowerMinRatio <= weather.m_PowerMaxRatio &&
          weather.m_PowerMaxRatio <= 1.0f))
    {
        reader.Fail("m_PowerMinRatio", "the power ratios must satisfy 0 <= min <= max <= 1");
    }
    weather.m_Probabilities = reader.GetList<int>("m_Probabilities");
    if (weather.m_Probabilities.empty())
    {
        reader.Fail("m_Probabilities", "must list at least one sub-period weather");
    }
    weather.m_DaySkyboxColor = ReadSkybox(reader, "m_DaySkyboxColor");
    weather.m_NightSkyboxColor = ReadSkybox(reader, "m_NightSkyboxColor");
    weather.m_DayWaterColor = ReadWater(reader, "m_DayWaterColor");
    weather.m_NightWaterColor = ReadWater(reader, "m_NightWaterColor");
    weather.m_IsRain = reader.Get<bool>("m_IsRain", false);
    weather.m_IsThunder = reader.Get<bool>("m_IsThunder", false);
    weather.m_LightIntensity = reader.Get<float>("m_LightIntensity", 1.0f);
    weather.m_CloudCover = reader.Get<float>("m_CloudCover", 0.0f);
    // Both ends are allowed, and the negated form also catches NaN.
    if (!(weather.m_CloudCover >= 0.0f && weather.m_CloudCover <= 1.0f))
    {
        reader.Fail("m_CloudCover", "must be a share of the sky from 0 to 1");
    }
    weather.m_Fog = reader.Get<float>("m_Fog", 0.0f);
    if (!(weather.m_Fog >= 0.0f && weather.m_Fog <= 1.0f))
    {
        reader.Fail("m_Fog", "must be from 0 (clear) to 1 (thick fog)");
    }
    return weather;
}

} // namespace Brelto::Tidewake::Gameplay
