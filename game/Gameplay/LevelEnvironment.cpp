/*
 * Gives the voyage scene its look: sea, sky, light, fog, rain and wind. Each new day section goes
 * through ChangeEnvironment, which picks a sea preset and a weather, and a routine that blends
 * from the last look to the new one. The blend leaves its plain sky colours, fog and foam limit in
 * members; on each update ApplyTwilight and FollowWind start again from those and lay glow, night,
 * lightning and gale on top, so the effects never add up over time. Initialization must run first,
 * since it records the daytime light that the tinting starts from.
 */
#include "game/Gameplay/LevelEnvironment.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Render/DirectionalLight.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/ParticleEmitter.h"
#include "engine/Render/RenderSettings.h"
#include "game/Effects/LevelEffects.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/Boat.h"
#include "game/Gameplay/LevelBoat.h"
#include "game/Gameplay/LevelDate.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/LevelTime.h"
#include "game/Gameplay/LevelWater.h"
#include "game/Gameplay/MovementBoat.h"
#include "game/Gameplay/NauticalManager.h"
#include "game/Gameplay/VoyageClock.h"
#include "game/Gameplay/VoyageDaySection.h"
#include "game/Gameplay/VoyageSky.h"
#include "game/Gameplay/VoyageTwilight.h"
#include "game/Gameplay/WeatherController.h"
#include "game/Gameplay/WeatherManager.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Kit/Style.h"

#include <algorithm>
#include <cmath>

namespace Brelto::Tidewake::Gameplay
{

namespace
{
// Holds t between 0 and 1, so callers such as ShowSection can pass any value without overshooting
// the colours.
Engine::Color Lerp(const Engine::Color& a, const Engine::Color& b, float t)
{
    return Engine::Color::Lerp(a, b, std::clamp(t, 0.0f, 1.0f));
}
} // namespace

// Each threshold is the exclusive upper bound of its preset. With thresholds 10, 20, 30 and four
// presets, 9 gives 0, 10 gives 1 and 30 or more gives 3. With only two presets, 25 falls in the
// third band and is held to 1. Negative power gives 0, as does an empty preset list, so the caller
// must check for that before indexing.
std::size_t LevelEnvironment::SeaPresetIndex(int power, const std::vector<int>& thresholds,
                                             std::size_t presetCount)
{
    const std::size_t last = presetCount > 0 ? presetCount - 1 : 0;
    if (power < 0)
    {
        return 0;
    }
    for (std::size_t i = 0; i < thresholds.size(); ++i)
    {
        const int lower = i == 0 ? 0 : thresholds[i - 1];
        if (lower <= power && power < thresholds[i])
        {
            return std::min(i, last);
        }
    }
    return last;
}

// Starts a voyage's look. The order matters: hour and daytime light are read first, then the
// library's first weather and sea are shown as a neutral base, and only then is the departure's
// own look forced over it. The subscriptions come last, after that look has been requested.
void LevelEnvironment::Initialization()
{
    ShowScene(true);
    m_IsStarted = true;
    m_IsClosed = false;
    m_TransitionStepCount = 0;
    if (const LevelTime* time = LevelTime::Instance())
    {
        m_Hour = time->IsLocked() ? time->StartHour() : time->ClockHour();
        m_LastClockValue = time->CurrentTimeSecondValue();
    }
    // Done once for the object's life. ApplyTwilight overwrites the light's colour and angles and
    // the ambient, so a second capture on a later voyage would take a tinted evening for the day.
    if (!m_DayLookCaptured)
    {
        m_DayLookCaptured = true;
        if (const Engine::DirectionalLight* light = m_Light.Get())
        {
            m_DayLightColor = light->m_Color;
            m_DaySunAngles = light->GetTransform().LocalEulerAngles();
        }
        if (const Engine::RenderSettings* settings = m_RenderSettings.Get())
        {
            m_DayAmbient = settings->m_AmbientLight;
        }
    }
    const Game::LibraryManager* library = Game::LibraryManager::Instance();
    m_LastWeatherWater = library != nullptr && !library->m_WeatherWaterScriptableObjects.empty()
                             ? library->m_WeatherWaterScriptableObjects.front()
                             : nullptr;
    m_LastWeather = library != nullptr && !library->m_WeatherScriptableObjects.empty()
                        ? library->m_WeatherScriptableObjects.front()
                        : nullptr;
    const WeatherController* weathers = WeatherController::Instance();
    m_InitialWeather = weathers != nullptr ? weathers->GetRandomWeather(0) : nullptr;
    m_TargetWeatherWater = m_LastWeatherWater;
    if (m_LastWeather)
    {
        // Start and end are made equal, so the reset below shows plain day colours whatever an
        // earlier voyage left behind.
        m_LastSkyboxParameter = m_CurrentSkyboxParameter = m_LastWeather->DaySkyboxColor();
        m_LastWaterParameter = m_CurrentWaterParameter = m_LastWeather->DayWaterColor();
    }
    ResetEnvironment();
    if (VoyageSky* sky = m_Sky.Get())
    {
        // The moon of the voyage's day, at the hour it leaves.
        if (const auto date = LevelDate::GetDepartureDateTime())
        {
            // The hour is turned into whole seconds and then into ticks: 21.5 becomes 77400
            // seconds after the start of the date. The cast comes before the multiplication so
            // that the product is computed in 64 bits.
            sky->SetDate(date->Ticks() +
                         static_cast<std::int64_t>(m_Hour * 3600.0f) * Engine::DateTime::TICKS_PER_SECOND);
        }
    }
    if (auto* effects = Effects::LevelEffects::Instance())
    {
        effects->Initialization();
    }
    // The look of the hour the voyage leaves at, at once.
    ChangeEnvironment(VoyageDaySection::OfHour(m_Hour), true);
    m_SectionSubscription = LevelTime::OnTimeSectionFinished.Subscribe(
        [this](int index) { LevelTime_OnTimeSectionFinished(index); }, this);
    m_LevelClosedSubscription =
        LevelGameplayData::OnLevelClosed.Subscribe([this](bool) { LevelGameplayData_OnLevelClosed(); }, this);
    if (auto* interfaces = Interfaces::InterfaceManager::Instance())
    {
        // Kept apart from the other two subscriptions: closing the level does not drop it, so the
        // scene stays visible until the hangar canvas appears.
        m_CanvasChangedSubscription = interfaces->OnCanvasChanged.Subscribe(
            [this](Data::CanvasType canvas)
            {
                if (canvas == Data::CanvasType::Hangar)
                {
                    m_CanvasChangedSubscription.Reset();
                    ShowScene(false);
                }
            },
            this);
    }
}

void LevelEnvironment::ShowScene(bool show)
{
    if (Engine::GameObject* root = m_SceneRoot.Get())
    {
        root->SetActive(show);
    }
}

// One step of the whole scene. The clock is followed before the sky so that both work with the
// same hour, and the twilight comes last so that it reads the sky's flash after the sky's own
// update.
void LevelEnvironment::ManualUpdate()
{
    // A sea switched off (hidden, or left out of a measurement) keeps its waves still.
    if (auto* water = LevelWater::Instance(); water != nullptr && water->IsActiveAndEnabled())
    {
        water->ManualUpdate();
    }
    if (auto* effects = Effects::LevelEffects::Instance())
    {
        effects->ManualUpdate();
    }
    FollowClock();
    if (VoyageSky* sky = m_Sky.Get())
    {
        const NauticalManager* nautical = NauticalManager::Instance();
        const int power =
            nautical != nullptr
                ? nautical->CurrentNauticalPowers()[static_cast<std::size_t>(std::clamp(m_Index, 0, 3))]
                : 0;
        // A shown wind, when set, replaces the section's power for the sky as well as for the
        // heel, the spray and the whitecaps.
        const float knots = m_ShownWind.value_or(static_cast<float>(power));
        sky->ManualUpdate(m_Hour, VoyageClock::Step(), knots, 1.0f);
        FollowWind(knots);
    }
    ApplyTwilight();
}

// Rises quickly at first and flattens out towards full heel. Halfway between the two limits x is
// 0.5, so x * (2 - x) is 0.75 and the result 0.6 of the maximum roll; from the upper limit on it
// stays at 0.8.
float LevelEnvironment::WindHeel(float knots, float maxRoll)
{
    const float x = std::clamp((knots - HEEL_FROM_KNOTS) / (FULL_HEEL_KNOTS - HEEL_FROM_KNOTS), 0.0f, 1.0f);
    return maxRoll * 0.8f * x * (2.0f - x);
}

// Six puffs a second for each knot above the limit: 5 knots over gives 30, at or below it none.
float LevelEnvironment::SprayRate(float knots)
{
    return std::max(0.0f, knots - SPRAY_FROM_KNOTS) * 6.0f;
}

void LevelEnvironment::FollowWind(float knots)
{
    // A gale breaks the crests: whitecaps come lower down the waves than the sea's preset alone puts them.
    if (Engine::MeshRenderer* sea = m_Water.Get(); sea != nullptr && sea->GetMaterial())
    {
        // Reaches its full value 20 knots above the limit; at 10 knots above, the foam limits drop
        // by 0.11 and 0.06. They are taken from m_FoamLimit and not from the material, otherwise
        // the drop would grow with each frame.
        const float gale = std::clamp((knots - WHITECAPS_FROM_KNOTS) / 20.0f, 0.0f, 1.0f);
        sea->GetMaterial()->SetVector(SHADER_WATER_FOAM_LIMIT,
                                      glm::vec4(m_FoamLimit - glm::vec2(0.22f, 0.12f) * gale, 0.0f, 0.0f));
    }
    const LevelBoat* level = LevelBoat::Instance();
    Boat* boat = level != nullptr ? level->_Boat() : nullptr;
    if (boat == nullptr)
    {
        return;
    }
    // She heels away from the wind, to the side her main sail is sheeted out to.
    if (MovementBoat* movement = boat->m_MovementBoat.Get())
    {
        // An angle of exactly zero counts with the negative ones, so the sign is always defined.
        const float side = boat->MainSailAngle() > 0.0f ? -1.0f : 1.0f;
        movement->m_WindHeel = side * WindHeel(knots, movement->m_MaxRoll);
    }
    if (Engine::ParticleEmitter* spray = boat->m_Spray.Get())
    {
        spray->m_EmissionRate = SprayRate(knots);
        spray->m_EmissionRate > 0.0f ? spray->Play() : spray->Stop();
    }
}

void LevelEnvironment::FollowClock()
{
    // The hour the voyage clock shows, so the sky's turns and the glow of dawn and dusk come when the
    // player reads them; a clock that has not moved (stopped before the departure or after the arrival, or
    // held for a picture) leaves the hour as it is.
    const LevelTime* time = LevelTime::Instance();
    if (time == nullptr || time->IsLocked() || time->CurrentTimeSecondValue() == m_LastClockValue)
    {
        return;
    }
    // The value is remembered so that only a moving clock sets the hour. An hour given through
    // SetHour therefore lasts until the clock's value next changes.
    m_LastClockValue = time->CurrentTimeSecondValue();
    m_Hour = time->ClockHour();
}

// Shows another hour at once without touching the weather or the section.
void LevelEnvironment::SetHour(float hour)
{
    m_Hour = hour;
    ApplyTwilight();
}

// Works out the tinted look from the untinted members and writes it to the skybox, the fog, the
// ambient and the sun. It can be called as often as needed, because nothing it writes is read back
// as input.
void LevelEnvironment::ApplyTwilight()
{
    // Fog hides the low sun: no sunset glow through it.
    const float glow = VoyageTwilight::Glow(m_Hour) * VoyageTwilight::Clarity(m_WeatherLightIntensity) *
                       (1.0f - 0.9f * m_Fog);
    const Engine::Color warm = VoyageTwilight::GlowColor(m_Hour);
    const VoyageSky* sky = m_Sky.Get();
    const float night = VoyageSky::Night(m_Hour);
    const float flash = sky != nullptr ? sky->Flash() : 0.0f;
    const Engine::Color flashColor = Interfaces::Style::LIGHTNING_FLASH;
    if (Engine::RenderSettings* settings = m_RenderSettings.Get(); settings != nullptr && settings->m_Skybox)
    {
        // A band over the horizon, from the sky's lower colour into the glow, or in fog the haze's own colour
        // rising higher; none at all on a clear day or night.
        const Engine::Color haze = Engine::Color::Lerp(m_SkyUp, m_SkyDown, FOG_COLOR_RATIO);
        const Engine::Color horizon = Engine::Color::Lerp(
            Engine::Color::Lerp(Engine::Color::Lerp(m_SkyUp, m_SkyDown, 0.9f), warm, 0.9f * glow), haze,
            m_Fog);
        // Tiny values count as none. With a fog of 0.5 the band's height is 0.22 + 0.15 = 0.37.
        const bool band = glow > 1e-3f || m_Fog > 1e-3f;
        settings->m_Skybox->SetFloat("_HorizonHeight", band ? 0.22f + 0.3f * m_Fog : 0.0f);
        // Below the horizon the band holds on down to the sea's far edge, where the fog meets it.
        settings->m_Skybox->SetFloat("_HorizonDepth", 0.9f);
        settings->m_Skybox->SetColor("_HorizonColor", Engine::Color::Lerp(horizon, flashColor, 0.5f * flash));
        settings->m_Skybox->SetColor(SHADER_SKYBOX_UP_COLOR,
                                     Engine::Color::Lerp(m_SkyUp, flashColor, 0.45f * flash));
        settings->m_Skybox->SetColor(SHADER_SKYBOX_DOWN_COLOR,
                                     Engine::Color::Lerp(m_SkyDown, flashColor, 0.55f * flash));
        // The far sea melts into the sky where they meet: the fog takes the horizon's own colour as the
        // glow comes or the fog thickens, so that no seam runs between the sea's haze and the band over it.
        settings->m_FogColor = Engine::Color::Lerp(Engine::Color::Lerp(haze, horizon, band ? 1.0f : 0.0f),
                                                   flashColor, 0.5f * flash);
        // Fog closes in on the boat in proportion to its thickness.
        const glm::vec2 reach = m_ClearFog + (m_ThickFog - m_ClearFog) * m_Fog;
        settings->m_FogStartDistance = reach.x;
        settings->m_FogEndDistance = reach.y;
        // The ambient as bright as the day's, in the glow's colour; by night the moon's pale blue, brighter
        // the fuller it is; a flash lights everything.
        const float level = (m_DayAmbient.r + m_DayAmbient.g + m_DayAmbient.b) / 3.0f;
        const Engine::Color warmAmbient{warm.r * level, warm.g * level, warm.b * level, 1.0f};
        // A fully covered sky leaves 0.4 of the moonlight. Without a sky object a middling 0.5 is
        // used.
        const float moon =
            sky != nullptr ? VoyageSky::MoonLight(sky->Phase()) * (1.0f - 0.6f * m_CloudCover) : 0.5f;
        const Engine::Color nightAmbient = Engine::Color::Lerp(Interfaces::Style::NIGHT_AMBIENT_DARK,
                                                               Interfaces::Style::NIGHT_AMBIENT_MOON, moon);
        Engine::Color ambient = Engine::Color::Lerp(m_DayAmbient, warmAmbient, 0.45f * glow);
        // Night is laid over the glow and the flash over both, so lightning shows at any hour.
        ambient = Engine::Color::Lerp(ambient, nightAmbient, night);
        settings->m_AmbientLight =
            Engine::Color::Lerp(ambient, Interfaces::Style::LIGHTNING_AMBIENT, 0.7f * flash);
    }
    // Without a captured day look the stored colour and angles mean nothing, so the sun is left
    // alone.
    if (Engine::DirectionalLight* light = m_Light.Get(); light != nullptr && m_DayLookCaptured)
    {
        light->m_Color = Engine::Color::Lerp(m_DayLightColor, warm, 0.8f * glow);
        light->GetTransform().SetLocalEulerAngles(glm::vec3(
            VoyageTwilight::SunElevation(m_DaySunAngles.x, glow), m_DaySunAngles.y, m_DaySunAngles.z));
    }
}

// For a departure in section 2, the late announcements of 0 and 1 differ from the clock's section
// and are passed over, 2 is already shown, and 3 starts a transition.
void LevelEnvironment::LevelTime_OnTimeSectionFinished(int index)
{
    // The departure's section is shown from the start, and after a late departure the clock announces the
    // sections it skipped, one a frame: the sky keeps the look of the hour the clock shows instead of
    // running through the day's turns.
    const LevelTime* time = LevelTime::Instance();
    const bool behind = time != nullptr && !time->IsLocked() && index != time->ClockSection();
    if (!behind && index != m_Index)
    {
        ChangeEnvironment(index, false);
    }
    // Cleared even when the announcement was passed over. From here on a morning blends out of
    // night colours and not out of day colours.
    m_IsStarted = false;
}

void LevelEnvironment::ChangeEnvironment(int index, bool force)
{
    // Set before the transition is started, because GetParameters picks the colours by it. The raw
    // index is stored; only the array lookups below clamp it to 0 to 3.
    m_Index = index;
    const NauticalManager* nautical = NauticalManager::Instance();
    const WeatherManager* weathers = WeatherManager::Instance();
    const std::size_t section = static_cast<std::size_t>(std::clamp(index, 0, 3));
    const int power = nautical != nullptr ? nautical->CurrentNauticalPowers()[section] : 0;
    std::shared_ptr<const WeatherScriptableObject> weather =
        weathers != nullptr ? weathers->CurrentWeatherScriptableObjects()[section] : nullptr;
    // A section without a weather keeps the last one, so only the sea and the time of day change.
    if (!weather)
    {
        weather = m_LastWeather;
    }
    ChangeWaterPreset(power, weather, force);
}

// Chooses the preset and replaces the running transition. When the library, its presets or the
// weather are missing it returns early and leaves a transition under way untouched.
void LevelEnvironment::ChangeWaterPreset(int power,
                                         const std::shared_ptr<const WeatherScriptableObject>& weather,
                                         bool force)
{
    const Game::LibraryManager* library = Game::LibraryManager::Instance();
    if (library == nullptr || library->m_WeatherWaterScriptableObjects.empty() || !weather)
    {
        return;
    }
    const auto& presets = library->m_WeatherWaterScriptableObjects;
    const auto preset = presets[SeaPresetIndex(power, library->m_WeatherWaterThresholds, presets.size())];
    // Two transitions at once would both write the same materials and the same light.
    StopRoutine(m_CurrentRoutine);
    m_CurrentRoutine = StartRoutine(CO_ChangeWaterPreset(preset, weather, force));
}

// Blends over m_TransitionDuration in voyage clock time, or jumps to the end when forced. The
// pointers are taken by value because the routine outlives the call that started it and must keep
// both assets alive across frames.
Engine::Routine
LevelEnvironment::CO_ChangeWaterPreset(std::shared_ptr<const WeatherWaterScriptableObject> water,
                                       std::shared_ptr<const WeatherScriptableObject> weather, bool force)
{
    float t = 0.0f;
    float elapsed = 0.0f;
    m_TargetWeatherWater = water;
    // Must run while m_LastWeather is still the old weather, since the start of each range is read
    // from it.
    GetParameters(*weather);
    while (t < 1.0f && !force)
    {
        ApplyTransition(t);
        elapsed += VoyageClock::Step();
        // The lower bound avoids a division by zero; a duration of 0 then ends after the first
        // step of any normal length. With a duration of 4, an elapsed time of 1 gives 0.25.
        t = elapsed / std::max(m_TransitionDuration, 1e-4f);
        co_await Engine::NextFrame{};
    }
    // The loop stops before 1 is applied, so this step sets the exact end values. Only after it do
    // the new weather and sea become the start of the next transition.
    ApplyTransition(1.0f);
    m_LastWeatherWater = water;
    m_LastWeather = weather;
    m_CurrentRoutine.Clear();
}

// Fills in the start and end values that the setters blend between. Rain and thunder are not
// blended: they switch as soon as this runs.
void LevelEnvironment::GetParameters(const WeatherScriptableObject& weather)
{
    if (auto* rain = m_RainParticle.Get())
    {
        weather.IsRain() ? rain->Play() : rain->Stop();
    }
    if (auto* thunder = m_ThunderParticle.Get())
    {
        weather.IsThunder() ? thunder->Play() : thunder->Stop();
    }
    // Without a last weather the new one serves as both ends, and the blend stands still.
    const WeatherScriptableObject& last = m_LastWeather ? *m_LastWeather : weather;
    m_LastLightIntensity = last.LightIntensity();
    // Kept separate from m_LightIntensity, which is 0 in the evening and at night. The sky and the
    // twilight need the weather's own brightness even when the sun's is out.
    m_WeatherLightIntensity = weather.LightIntensity();
    m_CloudCoverRange = glm::vec2(last.CloudCover(), weather.CloudCover());
    m_FogRange = glm::vec2(last.Fog(), weather.Fog());
    switch (VoyageDaySection::SkyOf(m_Index))
    {
    case VoyageDaySection::Sky::Morning:
        // The first morning of a voyage starts from the day look already on screen; a later one
        // comes out of the night.
        m_LastSkyboxParameter = m_IsStarted ? last.DaySkyboxColor() : last.NightSkyboxColor();
        m_CurrentSkyboxParameter = weather.DaySkyboxColor();
        m_LastWaterParameter = m_IsStarted ? last.DayWaterColor() : last.NightWaterColor();
        m_CurrentWaterParameter = weather.DayWaterColor();
        m_LightIntensity = weather.LightIntensity();
        break;
    case VoyageDaySection::Sky::Day:
        m_LastSkyboxParameter = last.DaySkyboxColor();
        m_CurrentSkyboxParameter = weather.DaySkyboxColor();
        m_LastWaterParameter = last.DayWaterColor();
        m_CurrentWaterParameter = weather.DayWaterColor();
        m_LightIntensity = weather.LightIntensity();
        break;
    // The one section whose two ends differ in kind: the last weather's day colours turn into the
    // new weather's night colours.
    case VoyageDaySection::Sky::Evening:
        m_LastSkyboxParameter = last.DaySkyboxColor();
        m_CurrentSkyboxParameter = weather.NightSkyboxColor();
        m_LastWaterParameter = last.DayWaterColor();
        m_CurrentWaterParameter = weather.NightWaterColor();
        m_LightIntensity = 0.0f;
        break;
    case VoyageDaySection::Sky::Night:
        m_LastSkyboxParameter = last.NightSkyboxColor();
        m_CurrentSkyboxParameter = weather.NightSkyboxColor();
        m_LastWaterParameter = last.NightWaterColor();
        m_CurrentWaterParameter = weather.NightWaterColor();
        m_LightIntensity = 0.0f;
        break;
    }
}

void LevelEnvironment::ApplyTransition(float t)
{
    ++m_TransitionStepCount;
    SetWeatherWater(t);
    SetSkybox(t);
    SetWater(t);
    SetLightIntensity(t);
}

// Jumps to the end of the current blend, stops rain and thunder and sets the light to 1. It serves
// both the start of a voyage and its close, so it relies on the parameters set beforehand.
void LevelEnvironment::ResetEnvironment()
{
    SetWeatherWater(1.0f);
    SetSkybox(1.0f);
    SetWater(1.0f);
    if (auto* rain = m_RainParticle.Get())
    {
        rain->Stop();
    }
    if (auto* thunder = m_ThunderParticle.Get())
    {
        thunder->Stop();
    }
    m_LightIntensity = 1.0f;
    SetLightIntensity(1.0f);
}

void LevelEnvironment::SetWeatherWater(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const WeatherWaterScriptableObject* from = m_LastWeatherWater.get();
    // With no target the sea stays at its last preset. When both exist, a height going from 0.2 to
    // 0.6 stands at 0.3 for t = 0.25.
    const WeatherWaterScriptableObject* to = m_TargetWeatherWater ? m_TargetWeatherWater.get() : from;
    if (from == nullptr || to == nullptr)
    {
        return;
    }
    const float height = from->WaveHeight() + (to->WaveHeight() - from->WaveHeight()) * t;
    const glm::vec2 foam = from->FoamLimit() + (to->FoamLimit() - from->FoamLimit()) * t;
    if (auto* water = LevelWater::Instance())
    {
        water->m_WaveHeight = height;
    }
    if (Engine::MeshRenderer* sea = m_Water.Get(); sea != nullptr && sea->GetMaterial())
    {
        // Remembered without the wind's share; FollowWind lowers it again on the next update.
        m_FoamLimit = foam;
        sea->GetMaterial()->SetVector(SHADER_WATER_FOAM_LIMIT, glm::vec4(foam, 0.0f, 0.0f));
        // Crest and trough colours span the waves' own height.
        sea->GetMaterial()->SetFloat("_HeightRange", std::max(height, 0.05f));
    }
}

// Writes the blended sky and fog and keeps the plain values for later frames. Without a skybox it
// returns early, and cloud cover and fog then keep their old values too.
void LevelEnvironment::SetSkybox(float t)
{
    Engine::RenderSettings* settings = m_RenderSettings.Get();
    if (settings == nullptr || !settings->m_Skybox)
    {
        return;
    }
    const Engine::Color up = Lerp(m_LastSkyboxParameter.m_UpColor, m_CurrentSkyboxParameter.m_UpColor, t);
    const Engine::Color down =
        Lerp(m_LastSkyboxParameter.m_DownColor, m_CurrentSkyboxParameter.m_DownColor, t);
    settings->m_Skybox->SetColor(SHADER_SKYBOX_UP_COLOR, up);
    settings->m_Skybox->SetColor(SHADER_SKYBOX_DOWN_COLOR, down);
    settings->m_FogColor = Engine::Color::Lerp(up, down, FOG_COLOR_RATIO);
    // Has to be stored before ApplyTwilight runs below, which builds the horizon, the haze and the
    // final sky colours from these two.
    m_SkyUp = up;
    m_SkyDown = down;
    t = std::clamp(t, 0.0f, 1.0f);
    m_CloudCover = m_CloudCoverRange.x + (m_CloudCoverRange.y - m_CloudCoverRange.x) * t;
    m_Fog = m_FogRange.x + (m_FogRange.y - m_FogRange.x) * t;
    if (VoyageSky* sky = m_Sky.Get())
    {
        sky->SetWeather(m_CloudCover,
                        m_LastLightIntensity + (m_WeatherLightIntensity - m_LastLightIntensity) * t, up, down,
                        m_Fog);
    }
    ApplyTwilight();
}

void LevelEnvironment::SetWater(float t)
{
    Engine::MeshRenderer* sea = m_Water.Get();
    if (sea == nullptr || !sea->GetMaterial())
    {
        return;
    }
    sea->GetMaterial()->SetColor(SHADER_WATER_BASE_COLOR, Lerp(m_LastWaterParameter.m_BaseColor,
                                                               m_CurrentWaterParameter.m_BaseColor, t));
    sea->GetMaterial()->SetColor(SHADER_WATER_SECOND_COLOR, Lerp(m_LastWaterParameter.m_SecondColor,
                                                                 m_CurrentWaterParameter.m_SecondColor, t));
}

void LevelEnvironment::SetLightIntensity(float t)
{
    if (Engine::DirectionalLight* light = m_Light.Get())
    {
        // Moves from the light's present value and not from a fixed start, so the steps compound:
        // from 1 towards 0, t = 0.1 gives 0.9 and a following t = 0.2 gives 0.72. A step with t =
        // 1 closes the remaining gap.
        light->m_Intensity += std::clamp(t, 0.0f, 1.0f) * (m_LightIntensity - light->m_Intensity);
    }
}

// Shows one moment of a transition directly, with no routine running and no search for presets.
// The hour is not changed; SetHour does that. Both weathers must be given, as they are used
// without a check.
void LevelEnvironment::ShowSection(int index, const std::shared_ptr<const WeatherScriptableObject>& last,
                                   const std::shared_ptr<const WeatherScriptableObject>& weather,
                                   const std::shared_ptr<const WeatherWaterScriptableObject>& lastWater,
                                   const std::shared_ptr<const WeatherWaterScriptableObject>& water, float t,
                                   bool isStarted)
{
    ShowScene(true);
    // A transition still running would overwrite the chosen moment on its next step.
    StopRoutine(m_CurrentRoutine);
    m_Index = index;
    m_IsStarted = isStarted;
    m_LastWeather = last;
    m_LastWeatherWater = lastWater;
    m_TargetWeatherWater = water;
    GetParameters(*weather);
    if (Engine::DirectionalLight* light = m_Light.Get())
    {
        // The light as it was at the section's start, then eased like the frames of a transition would.
        const VoyageDaySection::Sky sky = VoyageDaySection::SkyOf(index);
        // SetLightIntensity works from the present value, so the start has to be put back first.
        // For a later morning the light starts at 0, and with a target of 0.8 and t = 0.5 it shows
        // 0.4.
        light->m_Intensity = sky == VoyageDaySection::Sky::Morning
                                 ? (isStarted ? last->LightIntensity() : 0.0f)
                             : sky == VoyageDaySection::Sky::Night ? 0.0f
                                                                   : last->LightIntensity();
    }
    ApplyTransition(t);
}

// Ends the voyage's look: the scene goes to its reset state, effects and waves stop, and the
// running transition is dropped so that it cannot write over the reset. New sections are no longer
// listened for until the next Initialization.
void LevelEnvironment::LevelGameplayData_OnLevelClosed()
{
    m_IsClosed = true;
    ResetEnvironment();
    if (auto* effects = Effects::LevelEffects::Instance())
    {
        effects->Stop();
    }
    if (auto* water = LevelWater::Instance())
    {
        water->Stop();
    }
    StopRoutine(m_CurrentRoutine);
    m_SectionSubscription.Reset();
    m_LevelClosedSubscription.Reset();
}

} // namespace Brelto::Tidewake::Gameplay
