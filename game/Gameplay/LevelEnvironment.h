#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/Math/Mathf.h"
#include "game/Gameplay/SkyboxParameter.h"
#include "game/Gameplay/WaterParameter.h"
#include "game/Gameplay/WeatherScriptableObject.h"
#include "game/Gameplay/WeatherWaterScriptableObject.h"
#include "game/Patterns/SingletonComponent.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine
{
class DirectionalLight;
class GameObject;
class MeshRenderer;
class ParticleEmitter;
class RenderSettings;
} // namespace Engine

namespace Brelto::Tidewake::Gameplay
{

class VoyageSky;

// The sky, the sea and the light of the voyage: at each section of the day (VoyageDaySection, as the clock
// shows it) they ease from the last weather to the section's weather (the morning from 06:00 brings the day
// colours in, the afternoon keeps them, the evening from 18:00 turns to the night colours and the night
// keeps them), the sea takes the preset of the section's wind power, and rain and lightning follow the
// weather. ManualUpdate, called every frame of the voyage state, moves the waves and runs the effects'
// sounds, and follows the clock's hour for the glow of dawn and dusk (VoyageTwilight) over those colours.
class LevelEnvironment : public Patterns::SingletonComponent<LevelEnvironment>
{
public:
    static constexpr const char* SHADER_WATER_FOAM_LIMIT = "_FoamLimit";
    static constexpr const char* SHADER_SKYBOX_UP_COLOR = "_UpColor";
    static constexpr const char* SHADER_SKYBOX_DOWN_COLOR = "_DownColor";
    static constexpr const char* SHADER_WATER_BASE_COLOR = "_BaseColor";
    static constexpr const char* SHADER_WATER_SECOND_COLOR = "_SecondColor";
    // Share of the way from the sky's top colour to its bottom colour that the fog takes.
    static constexpr float FOG_COLOR_RATIO = 0.53f;

    Engine::Ref<Engine::MeshRenderer> m_Water;
    Engine::Ref<Engine::DirectionalLight> m_Light;
    Engine::Ref<Engine::RenderSettings> m_RenderSettings;
    Engine::Ref<Engine::ParticleEmitter> m_RainParticle;
    Engine::Ref<Engine::ParticleEmitter> m_ThunderParticle;
    // The voyage scene's root: shown from the voyage's start until the hangar shows again.
    Engine::Ref<Engine::GameObject> m_SceneRoot;
    // The clouds, the night sky and the lightning, which follow the weather and the hour shown.
    Engine::Ref<VoyageSky> m_Sky;
    float m_TransitionDuration = 1.0f;
    // The fog's reach in clear weather and in the thickest fog (distances from the camera).
    glm::vec2 m_ClearFog{22.0f, 66.0f};
    glm::vec2 m_ThickFog{2.0f, 24.0f};

    void Initialization();
    void ManualUpdate();
    void LevelTime_OnTimeSectionFinished(int index);
    void ChangeEnvironment(int index, bool force);
    void ChangeWaterPreset(int power, const std::shared_ptr<const WeatherScriptableObject>& weather,
                           bool force);

    // The sea preset for a wind power: the first band [lower, T[i]) holding it; at or above the last
    // threshold the roughest preset. A negative power (no wind drawn) is calm: the first preset.
    static std::size_t SeaPresetIndex(int power, const std::vector<int>& thresholds, std::size_t presetCount);
    // The wind's heel on the hull at `knots` (degrees, within four fifths of `maxRoll`: the sea's roll
    // adds to it), and the spray it throws off the bow (particles a second).
    static constexpr float HEEL_FROM_KNOTS = 6.0f;
    static constexpr float FULL_HEEL_KNOTS = 45.0f;
    static constexpr float SPRAY_FROM_KNOTS = 22.0f;
    static constexpr float WHITECAPS_FROM_KNOTS = 25.0f;
    static float WindHeel(float knots, float maxRoll);
    static float SprayRate(float knots);

    // Shows the look of section `index` of the day (VoyageDaySection) under `weather` and `water`, `t` of
    // the way through its transition from `last` (the scene tool and the tests).
    void ShowSection(int index, const std::shared_ptr<const WeatherScriptableObject>& last,
                     const std::shared_ptr<const WeatherScriptableObject>& weather,
                     const std::shared_ptr<const WeatherWaterScriptableObject>& lastWater,
                     const std::shared_ptr<const WeatherWaterScriptableObject>& water, float t,
                     bool isStarted);

    // Shows the glow of the hour `hour` (0 to 24) until the voyage clock moves on (the scene tool).
    void SetHour(float hour);
    // Shows the wind of `knots` in the clouds' drift, the heel and the spray instead of the day's (the scene
    // tool); none goes back to the day's.
    void ShowWind(std::optional<float> knots) { m_ShownWind = knots; }
    float Hour() const { return m_Hour; }

    const std::shared_ptr<const WeatherScriptableObject>& InitialWeather() const { return m_InitialWeather; }
    const std::shared_ptr<const WeatherScriptableObject>& LastWeather() const { return m_LastWeather; }
    const std::shared_ptr<const WeatherWaterScriptableObject>& LastWeatherWater() const
    {
        return m_LastWeatherWater;
    }
    int Index() const { return m_Index; }
    bool IsStarted() const { return m_IsStarted; }
    bool IsTransitionRunning() const { return IsRoutineRunning(m_CurrentRoutine); }
    bool IsClosed() const { return m_IsClosed; }
    const SkyboxParameter& CurrentSkyboxParameter() const { return m_CurrentSkyboxParameter; }
    const SkyboxParameter& LastSkyboxParameter() const { return m_LastSkyboxParameter; }
    float LightIntensity() const { return m_LightIntensity; }
    // The weather's fog and cloud cover as shown, 0 to 1, eased through the transitions.
    float Fog() const { return m_Fog; }
    float CloudCover() const { return m_CloudCover; }
    // Applied transition steps since the voyage started (the tests count them).
    int TransitionStepCount() const { return m_TransitionStepCount; }

private:
    Engine::Routine CO_ChangeWaterPreset(std::shared_ptr<const WeatherWaterScriptableObject> water,
                                         std::shared_ptr<const WeatherScriptableObject> weather, bool force);
    void GetParameters(const WeatherScriptableObject& weather);
    void ApplyTransition(float t);
    void ResetEnvironment();
    void SetWeatherWater(float t);
    void SetSkybox(float t);
    void SetWater(float t);
    void SetLightIntensity(float t);
    void LevelGameplayData_OnLevelClosed();
    void ShowScene(bool show);
    void FollowClock();
    void FollowWind(float knots);
    void ApplyTwilight();

    std::shared_ptr<const WeatherWaterScriptableObject> m_LastWeatherWater;
    std::shared_ptr<const WeatherScriptableObject> m_LastWeather;
    std::shared_ptr<const WeatherScriptableObject> m_InitialWeather;
    std::shared_ptr<const WeatherWaterScriptableObject> m_TargetWeatherWater;
    Engine::RoutineHandle m_CurrentRoutine;
    // The section of the day shown (VoyageDaySection).
    int m_Index = 0;
    bool m_IsStarted = true;
    bool m_IsClosed = false;
    SkyboxParameter m_LastSkyboxParameter;
    SkyboxParameter m_CurrentSkyboxParameter;
    WaterParameter m_LastWaterParameter;
    WaterParameter m_CurrentWaterParameter;
    float m_LightIntensity = 1.0f;
    int m_TransitionStepCount = 0;
    float m_Hour = 6.0f;
    float m_LastClockValue = -1.0f;
    float m_WeatherLightIntensity = 1.0f;
    float m_LastLightIntensity = 1.0f;
    glm::vec2 m_CloudCoverRange{0.0f};
    glm::vec2 m_FogRange{0.0f};
    float m_CloudCover = 0.0f;
    float m_Fog = 0.0f;
    std::optional<float> m_ShownWind;
    glm::vec2 m_FoamLimit{0.0f};
    Engine::Color m_SkyUp;
    Engine::Color m_SkyDown;
    // The scene's own light, ambient and sun, which the glow tints and lowers.
    bool m_DayLookCaptured = false;
    Engine::Color m_DayLightColor;
    Engine::Color m_DayAmbient;
    glm::vec3 m_DaySunAngles{0.0f};

    Engine::Subscription m_SectionSubscription;
    Engine::Subscription m_LevelClosedSubscription;
    Engine::Subscription m_CanvasChangedSubscription;
};

} // namespace Brelto::Tidewake::Gameplay
