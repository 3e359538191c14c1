#pragma once

#include "engine/Assets/AssetDatabase.h"
#include "game/Gameplay/SkyboxParameter.h"
#include "game/Gameplay/WaterParameter.h"

#include <string>
#include <vector>

namespace Brelto::Tidewake::Gameplay
{

// One kind of weather: how much of the month's wind range it lets blow, which weathers its sub-periods may
// turn into, and how the sky, the sea and the light look under it.
class WeatherScriptableObject
{
public:
    static constexpr const char* ASSET_TYPE = "weathers";

    static WeatherScriptableObject Load(const Engine::AssetReader& reader);

    const std::string& Name() const { return m_Name; }
    int ID() const { return m_ID; }
    // The weather's name for the player, the legend of its picture.
    const std::string& LocalizationKey() const { return m_LocalizationKey; }
    const std::string& WeatherSprite() const { return m_WeatherSprite; }
    const std::string& WeatherBWSprite() const { return m_WeatherBWSprite; }
    const std::string& WeatherNightSprite() const { return m_WeatherNightSprite; }
    const std::string& WeatherNightBWSprite() const { return m_WeatherNightBWSprite; }
    float PowerMinRatio() const { return m_PowerMinRatio; }
    float PowerMaxRatio() const { return m_PowerMaxRatio; }
    const std::vector<int>& Probabilities() const { return m_Probabilities; }
    const SkyboxParameter& DaySkyboxColor() const { return m_DaySkyboxColor; }
    const SkyboxParameter& NightSkyboxColor() const { return m_NightSkyboxColor; }
    const WaterParameter& DayWaterColor() const { return m_DayWaterColor; }
    const WaterParameter& NightWaterColor() const { return m_NightWaterColor; }
    bool IsRain() const { return m_IsRain; }
    bool IsThunder() const { return m_IsThunder; }
    float LightIntensity() const { return m_LightIntensity; }
    float CloudCover() const { return m_CloudCover; }
    float Fog() const { return m_Fog; }

    std::string m_Name;
    int m_ID = 0;
    std::string m_LocalizationKey;
    std::string m_WeatherSprite;
    std::string m_WeatherBWSprite;
    std::string m_WeatherNightSprite;
    std::string m_WeatherNightBWSprite;
    float m_PowerMinRatio = 0.0f;
    float m_PowerMaxRatio = 1.0f;
    std::vector<int> m_Probabilities;
    SkyboxParameter m_DaySkyboxColor;
    SkyboxParameter m_NightSkyboxColor;
    WaterParameter m_DayWaterColor;
    WaterParameter m_NightWaterColor;
    bool m_IsRain = false;
    bool m_IsThunder = false;
    float m_LightIntensity = 1.0f;
    // Share of the sky under cloud (0 clear, 0.25 a few, 0.6 broken, 0.9 and more overcast; storm clouds
    // are the darker the dimmer the light), and the fog's thickness (0 none, 1 the far sea gone).
    float m_CloudCover = 0.0f;
    float m_Fog = 0.0f;
};

} // namespace Brelto::Tidewake::Gameplay
