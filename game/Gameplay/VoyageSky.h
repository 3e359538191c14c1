#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Mathf.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace Engine
{
class Camera;
class GameObject;
class Material;
class ParticleEmitter;
class Scene;
} // namespace Engine

namespace Brelto::Tidewake::Gameplay
{

// What stands in the voyage's sky beyond the fog: the clouds of the weather, drifting with the wind; the
// stars and the moon by night, the moon in its phase of the game's date; the lightning of a thunderstorm, a
// branching bolt with a flash of the whole scene. It also lights the boat's navigation lights and the
// harbour's lamps after dusk. Built by VoyageSceneBuilder; LevelEnvironment drives it every frame.
class VoyageSky : public Engine::Component
{
public:
    static constexpr int CLOUD_COUNT = 150;
    static constexpr int STAR_COUNT = 1400;
    static constexpr float CLOUD_DISTANCE = 300.0f;
    static constexpr float STAR_DISTANCE = 360.0f;
    static constexpr float MOON_DISTANCE = 340.0f;
    // Degrees under the true horizon at which the chase camera sees the sea end in its haze: what stands far
    // off stands on that edge.
    static constexpr float SEA_EDGE = -3.0f;
    // Days of the moon's round of phases, and a new moon to count them from (6 January 2000, 18:14 UTC).
    static constexpr double SYNODIC_MONTH = 29.530588853;
    // How long a bolt shows, and how long after it the thunder is heard.
    static constexpr float BOLT_SECONDS = 0.32f;

    static VoyageSky& Build(Engine::Scene& scene, Engine::GameObject& root, int layer);

    // The moon's age as a share of its round, from 0 (new) through 0.5 (full), for a date-time given in
    // ticks of 100 ns since 0001-01-01; and the share of its disc that is lit.
    static float MoonPhase(std::int64_t ticks);
    static float MoonLight(float phase);
    // How dark the hour is: 0 by day, 1 from well after dusk to before dawn, smooth between.
    static float Night(float hour);
    // Clouds shown for a cloud cover of 0 to 1.
    static int CloudsFor(float cover);

    Engine::Ref<Engine::Camera> m_Camera;
    // The lightning emitter of the weather: it times the strikes; no camera draws it.
    Engine::Ref<Engine::ParticleEmitter> m_Lightning;

    // The weather's clouds (cover 0 to 1; the dimmer the light, the darker they are) and the sky's colours.
    // Fog (0 to 1) hides them, and the stars and the moon.
    void SetWeather(float cover, float lightIntensity, Engine::Color skyUp, Engine::Color skyDown, float fog);
    void SetDate(std::int64_t ticks);
    // One frame: the hour, the seconds it lasted, the wind's speed in knots and the side it drifts the
    // clouds to (-1 left, 1 right in the chase view). What this changes in the picture (colours, the clouds'
    // turn, the lamps facing the camera) is applied as a frame is drawn, by `Paint`.
    void ManualUpdate(float hour, float step, float windKnots, float drift);
    // Brings the picture up to date with the sky's state; the scene calls it before each frame it draws.
    void Paint();
    // A bolt at once (the lightning emitter calls for one at each of its bursts).
    void Strike();

    float CloudCover() const { return m_Cover; }
    int VisibleClouds() const;
    float StarVisibility() const { return m_StarVisibility; }
    float Phase() const { return m_Phase; }
    // The flash of a bolt, 0 to 1, for the sky and the light to brighten with.
    float Flash() const { return m_Flash; }
    bool BoltShown() const;
    int StrikeCount() const { return m_StrikeCount; }
    // The lamps of the boat and the harbours: 0 by day, 1 at night.
    float Lamps() const { return m_Lamps; }
    // A lamp to light at night: a glowing dot facing the camera, under `parent`.
    void AddLamp(Engine::GameObject& parent, glm::vec3 localPosition, Engine::Color color, float size);
    void ClearLamps(Engine::GameObject& parent);

private:
    float Random01();
    void BuildClouds(Engine::Scene& scene, int layer);
    void BuildStars(Engine::Scene& scene, int layer);
    void BuildMoon(Engine::Scene& scene, int layer);
    void BuildBolt(Engine::Scene& scene, int layer);
    // Lays the clouds the cover shows; PaintClouds tints them for the light, the night and a flash.
    void ApplyClouds();
    void PaintClouds();
    void LayClouds(int count);
    void PaintMoon();

    std::uint32_t m_Random = 0x2545F491u;
    int m_Layer = 0;
    float m_Cover = 0.0f;
    float m_Fog = 0.0f;
    float m_LightIntensity = 1.0f;
    float m_Night = 0.0f;
    float m_StarVisibility = 0.0f;
    float m_MoonVisibility = 0.0f;
    float m_Phase = 0.5f;
    float m_PaintedPhase = -1.0f;
    float m_Flash = 0.0f;
    float m_BoltAge = 1e9f;
    float m_Lamps = 0.0f;
    float m_CloudTurn = 0.0f;
    int m_StrikeCount = 0;
    int m_LastLightningCount = 0;
    Engine::Color m_SkyUp{0.5f, 0.6f, 0.7f, 1.0f};
    Engine::Color m_SkyDown{0.7f, 0.8f, 0.9f, 1.0f};
    struct Cloud
    {
        float m_Bearing = 0.0f;
        float m_Elevation = 0.0f;
        float m_Distance = 0.0f;
        glm::vec2 m_Size{0.0f};
    };
    std::vector<Cloud> m_CloudShapes;
    int m_LaidClouds = -1;
    // One heap of clouds for each of their pictures.
    std::vector<Engine::Ref<Engine::GameObject>> m_Clouds;
    std::shared_ptr<Engine::Material> m_CloudMaterial;
    std::shared_ptr<Engine::Material> m_StarMaterial;
    std::shared_ptr<Engine::Material> m_MoonMaterial;
    std::shared_ptr<Engine::Material> m_BoltMaterial;
    std::shared_ptr<Engine::Material> m_LampMaterial;
    Engine::Ref<Engine::GameObject> m_CloudRoot;
    Engine::Ref<Engine::GameObject> m_Stars;
    Engine::Ref<Engine::GameObject> m_Moon;
    Engine::Ref<Engine::GameObject> m_Bolt;
    struct Lamp
    {
        Engine::Ref<Engine::GameObject> m_Object;
        Engine::Ref<Engine::GameObject> m_Parent;
    };
    std::vector<Lamp> m_LampObjects;
    Engine::Subscription m_DrawSubscription;
};

} // namespace Brelto::Tidewake::Gameplay
