#include "game/Gameplay/VoyageSceneBuilder.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "engine/Render/DirectionalLight.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/ParticleEmitter.h"
#include "engine/Render/RenderSettings.h"
#include "game/Cameras/LevelCameraData.h"
#include "game/Effects/LevelEffects.h"
#include "game/Gameplay/LevelEndAnimation.h"
#include "game/Gameplay/LevelEnvironment.h"
#include "game/Gameplay/LevelFinalHarbor.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/LevelHarborController.h"
#include "game/Gameplay/LevelStartAnimation.h"
#include "game/Gameplay/LevelStartHarbor.h"
#include "game/Gameplay/LevelWater.h"
#include "game/Gameplay/VoyageCameraSurroundings.h"
#include "game/Gameplay/VoyageCoast.h"
#include "game/Gameplay/VoyageHarbourBuilder.h"
#include "game/Gameplay/VoyageSky.h"
#include "game/Interfaces/Kit/Style.h"

namespace Brelto::Tidewake::Gameplay
{

namespace
{
Engine::ParticleEmitter& AddRain(Engine::Scene& scene, Engine::GameObject& root)
{
    Engine::GameObject& object = scene.CreateGameObject("Rain", &root);
    object.GetTransform().m_LocalPosition = glm::vec3(0.0f, 14.0f, 0.0f);
    auto& rain = object.AddComponent<Engine::ParticleEmitter>();
    rain.m_EmissionRate = 500.0f;
    rain.m_Lifetime = 1.0f;
    rain.m_Speed = 16.0f;
    rain.m_Direction = glm::vec3(0.12f, -1.0f, 0.05f);
    rain.m_SpreadAngle = 3.0f;
    rain.m_ShapeExtents = glm::vec3(24.0f, 1.0f, 24.0f);
    rain.m_StartColor = Engine::Color{0.82f, 0.88f, 0.95f, 0.55f};
    rain.m_EndColor = Engine::Color{0.82f, 0.88f, 0.95f, 0.35f};
    rain.m_Size = 0.02f;
    rain.m_StreakLength = 0.045f;
    // Drops passing just by the lens fade out instead of crossing the view as pale wedges.
    rain.m_CameraFade = glm::vec2(2.0f, 6.0f);
    rain.m_MaxParticles = 700;
    auto material = Engine::Material::Create(Engine::ShaderType::Particle);
    material->SetTransparent(true);
    rain.SetMaterial(material);
    rain.SetLayer(VoyageSceneBuilder::LAYER);
    rain.SetSeed(7u);
    return rain;
}

Engine::ParticleEmitter& AddLightning(Engine::Scene& scene, Engine::GameObject& root)
{
    // The strikes' clock: a burst now and then, each a bolt of the sky (VoyageSky) and a clap of thunder.
    // Its own particles are not seen.
    Engine::GameObject& object = scene.CreateGameObject("Lightning", &root);
    object.GetTransform().m_LocalPosition = glm::vec3(14.0f, 9.0f, -30.0f);
    auto& lightning = object.AddComponent<Engine::ParticleEmitter>();
    lightning.m_EmissionRate = 0.0f;
    lightning.m_BurstIntervalMin = 3.5f;
    lightning.m_BurstIntervalMax = 8.0f;
    lightning.m_BurstCount = 1;
    lightning.m_Lifetime = 0.35f;
    lightning.m_Speed = 0.0f;
    lightning.m_StartColor = Engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    lightning.m_EndColor = Engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    lightning.m_Size = 0.01f;
    lightning.m_MaxParticles = 4;
    auto material = Engine::Material::Create(Engine::ShaderType::Particle);
    material->SetTransparent(true);
    lightning.SetMaterial(material);
    lightning.SetLayer(VoyageSceneBuilder::LAYER);
    lightning.SetSeed(11u);
    return lightning;
}
} // namespace

void VoyageSceneBuilder::Build(Engine::Scene& scene, LevelGameplayData& level, LevelEnvironment& environment,
                               Cameras::LevelCameraData& camera)
{
    Engine::GameObject& root = scene.CreateGameObject("VoyageScene");

    // Created before the hangar's, so that while the voyage shows its sky, fog and sun are the ones used.
    auto& settings = root.AddComponent<Engine::RenderSettings>();
    settings.m_Fog = true;
    settings.m_FogStartDistance = 22.0f;
    settings.m_FogEndDistance = 66.0f;
    settings.m_AmbientLight = Interfaces::Style::SEA_AMBIENT;

    Engine::GameObject& sun = scene.CreateGameObject("VoyageSun", &root);
    sun.GetTransform().SetLocalEulerAngles(glm::vec3(35.0f, 150.0f, 0.0f));
    auto& light = sun.AddComponent<Engine::DirectionalLight>();
    light.m_Color = Interfaces::Style::SEA_SUNLIGHT;

    Engine::GameObject& sea = scene.CreateGameObject("LevelWater", &root);
    auto seaMaterial = Engine::Material::Create(Engine::ShaderType::Water);
    seaMaterial->SetColor("_FoamColor", Engine::Color{1.0f, 1.0f, 1.0f, 0.85f});
    seaMaterial->SetFloat("_FlatShading", 1.0f);
    // The low-poly cut near the boat, smooth swell towards the haze.
    seaMaterial->SetVector("_FacetFade", glm::vec4(14.0f, 34.0f, 0.0f, 0.0f));
    auto& seaRenderer = sea.AddComponent<Engine::MeshRenderer>(nullptr, seaMaterial);
    seaRenderer.SetLayer(LAYER);
    auto& water = sea.AddComponent<LevelWater>();
    water.m_WaveSpeed = 2.2f;
    water.m_WaveFrequency = 6.2831853f;
    water.m_NoiseScale = 0.09f;

    auto& effects = scene.CreateGameObject("LevelEffects", &root).AddComponent<Effects::LevelEffects>();
    effects.m_WindSoundEffect.m_MaxWindSpeedValue = 30.0f;

    environment.m_SceneRoot = root.SelfRef();
    environment.m_RenderSettings = settings.SelfRef<Engine::RenderSettings>();
    environment.m_Light = light.SelfRef<Engine::DirectionalLight>();
    environment.m_Water = seaRenderer.SelfRef<Engine::MeshRenderer>();
    environment.m_RainParticle = AddRain(scene, root).SelfRef<Engine::ParticleEmitter>();
    environment.m_ThunderParticle = AddLightning(scene, root).SelfRef<Engine::ParticleEmitter>();
    environment.m_TransitionDuration = 4.0f;
    auto& sky = VoyageSky::Build(scene, root, LAYER);
    sky.m_Camera = camera._Camera() != nullptr ? camera._Camera()->SelfRef<Engine::Camera>()
                                               : Engine::Ref<Engine::Camera>();
    sky.m_Lightning = environment.m_ThunderParticle;
    environment.m_Sky = sky.SelfRef<VoyageSky>();
    VoyageCoast::Build(scene, root, LAYER);
    effects.m_RainSoundEffect.m_ParticleSystem = environment.m_RainParticle;
    effects.m_ThunderSoundEffect.m_ParticleSystem = environment.m_ThunderParticle;

    // The harbours: the departure's model starts with the boat off its mouth and falls astern over
    // the first tenth of the voyage; the arrival's comes in from ahead over the last fifth, turned to face
    // the boat, on the bearing the chase view looks along (a little aside of the sails): flat on the sea
    // until it nears, it rises over the horizon out of the haze from about 80 % of the voyage and shows
    // from about 85 %; at a win it glides up and round until the boat lies between its quays.
    auto& controller =
        scene.CreateGameObject("LevelHarborController", &root).AddComponent<LevelHarborController>();
    auto& start = scene.CreateGameObject("LevelStartHarbor", &root).AddComponent<LevelStartHarbor>();
    start.m_Root = start.GetGameObject().SelfRef();
    // The boat starts a little way out of the harbour mouth, so the camera swings round it clear of the
    // quays, the breakwater and the lighthouse.
    start.m_InitialPositionZ = 22.0f;
    start.m_TargetPositionZ = 110.0f;
    start.m_InitialRatio = 0.0f;
    start.m_DistanceRatio = 0.1f;
    auto& final = scene.CreateGameObject("LevelFinalHarbor", &root).AddComponent<LevelFinalHarbor>();
    final.m_FacingYaw = 180.0f;
    final.GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, final.m_FacingYaw, 0.0f));
    final.m_Root = final.GetGameObject().SelfRef();
    final.m_InitialPositionZ = -72.0f;
    final.m_TargetPositionZ = -30.0f;
    final.m_InitialRatio = 0.78f;
    final.m_DistanceRatio = 0.22f;
    final.m_Bearing = ARRIVAL_BEARING;
    final.m_RiseShare = 0.35f;
    final.m_FinalTargetPositionZ = 6.0f;
    final.m_FinalMoveDuration = 4.0f;
    Engine::GameObject& harbour = scene.CreateGameObject("Harbour", &start.GetGameObject());
    controller.m_HarborNode = harbour.SelfRef();
    controller.m_StartLevelHarbor = start.SelfRef<LevelHarbor>();
    controller.m_EndLevelHarbor = final.SelfRef<LevelHarbor>();
    controller.m_BuildHarbor = [](Engine::GameObject& node, int countryID)
    {
        VoyageHarbourBuilder::Build(node, countryID);
    };
    level.SetHarborController(&controller);
    auto& surroundings = root.AddComponent<VoyageCameraSurroundings>();
    surroundings.m_HarborNode = harbour.SelfRef();
    camera.m_Surroundings = surroundings.SelfRef<Cameras::LevelCameraSurroundings>();

    // Departure: from ahead of the bow, the harbour behind the boat, round to the chase view of the voyage,
    // a three-quarter view from astern and a little above, the horizon in the upper third.
    // Arrival: round to the other quarter, higher and closer in, the harbour ahead.
    auto& startAnimation =
        scene.CreateGameObject("LevelStartAnimation", &root).AddComponent<LevelStartAnimation>();
    startAnimation.m_LevelCameraData = camera.SelfRef<Cameras::LevelCameraData>();
    startAnimation.m_StartDelay = 0.1f;
    startAnimation.m_TargetAngleX = CHASE_ANGLE_X;
    startAnimation.m_TargetAngleY = CHASE_ANGLE_Y;
    startAnimation.m_TargetZoom = CHASE_ZOOM;
    startAnimation.m_RotateDuration = 0.75f;
    auto& endAnimation = scene.CreateGameObject("LevelEndAnimation", &root).AddComponent<LevelEndAnimation>();
    endAnimation.m_LevelCameraData = camera.SelfRef<Cameras::LevelCameraData>();
    endAnimation.m_StartDelay = 0.1f;
    endAnimation.m_TargetAngleX = 140.0f;
    endAnimation.m_TargetAngleY = 20.0f;
    endAnimation.m_TargetZoom = 40.0f;
    endAnimation.m_RotateDuration = 1.2f;
    level.SetAnimations(&startAnimation, &endAnimation);

    if (Engine::Camera* view = camera._Camera())
    {
        view->m_CullingMask = 1u << LAYER;
        view->m_FarClipPlane = 400.0f;
    }
    root.SetActive(false);
}

} // namespace Brelto::Tidewake::Gameplay
