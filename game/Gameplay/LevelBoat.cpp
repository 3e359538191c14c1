/*
 * Puts the booked boat into the voyage scene and takes it out again. Initialization clears the old
 * model, builds the new one through CreateBoatModel and subscribes to the events that set the
 * distance, stop the boat and remove the model. CreateBoatModel has the hull built first, then
 * finds the sails among its children by name, wires their animators and adds wakes, spray and
 * lamps placed in proportion to the hull's length. FixedUpdate drives the boat through the
 * reference kept here, so DestroyModel empties that reference together with the scene objects.
 */
#include "game/Gameplay/LevelBoat.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Material.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/ParticleEmitter.h"
#include "game/Boats/BoatModelBuilder.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/Boat.h"
#include "game/Gameplay/FrontSailAnimator.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/MainSailAnimator.h"
#include "game/Gameplay/MovementBoat.h"
#include "game/Gameplay/VoyageBooking.h"
#include "game/Gameplay/VoyageSceneBuilder.h"
#include "game/Gameplay/VoyageSky.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Kit/Style.h"

namespace Brelto::Tidewake::Gameplay
{

namespace
{
// Tells the sail's set and rolled nodes apart by the endings of their names and records each node
// with its scale for the animator. When several children share an ending the last one wins, and a
// sail without a match leaves the animator's fields as they were, so renaming the builder's nodes
// breaks the wiring silently.
template <typename T> void WireAnimator(T& animator, Engine::GameObject& sail)
{
    for (Engine::Transform* childTransform : sail.GetTransform().GetChildren())
    {
        Engine::GameObject* child = &childTransform->GetGameObject();
        if (child->GetName().ends_with("Cloth"))
        {
            animator.m_SailNode = child->SelfRef();
            animator.m_SailScaleValue = child->GetTransform().m_LocalScale;
            animator.m_SkinnedMeshRenderer = Engine::RefTo(child->GetComponent<Engine::MeshRenderer>());
        }
        else if (child->GetName().ends_with("Furled"))
        {
            animator.m_BonusNode = child->SelfRef();
            // Only z is kept from the model: a roll built at (0.3, 0.3, 2) is recorded as (1, 1,
            // 2), while the node itself stays thin.
            animator.m_BonusScaleValue = child->GetTransform().m_LocalScale;
            child->GetTransform().m_LocalScale.z = animator.m_BonusScaleValue.z;
            // The builder leaves the roll thin (the hangar shows the sails set): its full girth is 1.
            animator.m_BonusScaleValue.x = animator.m_BonusScaleValue.y = 1.0f;
        }
    }
}

// Spray thrown off the bow, or foam left astern, for a hull of `length` world units: soft puffs sized to the
// boat (the camera's distance follows its length), the foam spreading as it fades.
Engine::ParticleEmitter& AddWake(Engine::GameObject& hull, const char* name, glm::vec3 at, bool bow,
                                 float length)
{
    Engine::GameObject& object = hull.GetScene().CreateGameObject(name, &hull);
    object.GetTransform().m_LocalPosition = at;
    auto& emitter = object.AddComponent<Engine::ParticleEmitter>();
    // A hull of 3 units is the reference size. One of 6 doubles the speed, the emitting box, the
    // gravity and the puffs, while rate and lifetime stay the same, so the plume keeps its shape
    // at any length.
    const float scale = length / 3.0f;
    emitter.m_EmissionRate = bow ? 24.0f : 32.0f;
    emitter.m_Lifetime = bow ? 0.9f : 2.0f;
    emitter.m_Speed = (bow ? 0.9f : 0.5f) * scale;
    // Foam thrown aft (-X in the model) and out to the sides.
    emitter.m_Direction = glm::vec3(-1.0f, bow ? 0.3f : 0.1f, 0.0f);
    emitter.m_SpreadAngle = bow ? 55.0f : 25.0f;
    emitter.m_ShapeExtents = glm::vec3(0.1f, 0.02f, bow ? 0.15f : 0.3f) * scale;
    emitter.m_Gravity = glm::vec3(0.0f, -0.6f, 0.0f) * scale;
    emitter.m_StartColor = Engine::Color{1.0f, 1.0f, 1.0f, 0.9f};
    emitter.m_EndColor = Engine::Color{0.88f, 0.95f, 1.0f, 0.0f};
    emitter.m_Size = (bow ? 0.2f : 0.3f) * scale;
    emitter.m_EndSizeRatio = bow ? 1.5f : 1.9f;
    // Well above what is alive at once: 32 a second for 2 seconds is 64 puffs astern, and 24 for
    // 0.9 seconds about 22 at the bow.
    emitter.m_MaxParticles = 200;
    auto material = Engine::Material::Create(Engine::ShaderType::Particle);
    material->SetTransparent(true);
    emitter.SetMaterial(material);
    emitter.SetLayer(VoyageSceneBuilder::LAYER);
    return emitter;
}
// Builds the emitter at the bow, just above the model's origin, and leaves it at rate zero.
// LevelEnvironment::FollowWind later sets the rate and plays or stops it through Boat::m_Spray.
Engine::ParticleEmitter& AddSpray(Engine::GameObject& hull, float length, float beam)
{
    Engine::GameObject& object = hull.GetScene().CreateGameObject("Spray", &hull);
    object.GetTransform().m_LocalPosition = glm::vec3(length * 0.46f, length * 0.04f, 0.0f);
    auto& emitter = object.AddComponent<Engine::ParticleEmitter>();
    const float scale = length / 3.0f;
    // The emission follows the wind (LevelEnvironment); none in a breeze.
    emitter.m_EmissionRate = 0.0f;
    emitter.m_Lifetime = 0.9f;
    emitter.m_Speed = 1.6f * scale;
    // Up and out over the bow, falling back aft.
    emitter.m_Direction = glm::vec3(0.2f, 1.0f, 0.0f);
    emitter.m_SpreadAngle = 60.0f;
    // The beam is not multiplied by the scale: the caller has already derived it from the hull's
    // length.
    emitter.m_ShapeExtents = glm::vec3(0.15f * scale, 0.05f * scale, beam);
    emitter.m_Gravity = glm::vec3(-0.8f, -3.2f, 0.0f) * scale;
    emitter.m_StartColor = Engine::Color{1.0f, 1.0f, 1.0f, 0.8f};
    emitter.m_EndColor = Engine::Color{0.9f, 0.95f, 1.0f, 0.0f};
    emitter.m_Size = 0.16f * scale;
    emitter.m_EndSizeRatio = 2.4f;
    // With a lifetime of 0.9 seconds, about 178 puffs a second would fill this limit; a higher
    // rate adds nothing.
    emitter.m_MaxParticles = 160;
    auto material = Engine::Material::Create(Engine::ShaderType::Particle);
    material->SetTransparent(true);
    emitter.SetMaterial(material);
    emitter.SetLayer(VoyageSceneBuilder::LAYER);
    emitter.SetSeed(23u);
    return emitter;
}
} // namespace

// Builds the model under the parent and returns its Boat component, which belongs to the scene and
// not to the caller. The caller still has to run Boat::Initialization.
Boat& LevelBoat::CreateBoatModel(Engine::GameObject& parent, const Boats::BoatScriptableObject& boatAsset)
{
    Engine::Scene& scene = parent.GetScene();
    Engine::GameObject& model = scene.CreateGameObject("BoatModel", &parent);
    auto& movement = model.AddComponent<MovementBoat>();
    // The same 90 degrees is set on the transform below; change both together, or the movement's
    // heading and the model's rotation start out apart.
    movement.m_Heading = 90.0f;
    movement.m_PositionYOffset = 0.0f;
    movement.m_TargetTiltXRatio = 6.0f;
    movement.m_TargetTiltZRatio = 4.0f;
    model.GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));
    // Must come before the search for the sails, which are looked up among the children this call
    // creates.
    Boats::BoatModelBuilder::Build(model, boatAsset);

    auto& boat = model.AddComponent<Boat>();
    boat.m_MovementBoat = movement.SelfRef<MovementBoat>();
    for (Engine::Transform* childTransform : model.GetTransform().GetChildren())
    {
        Engine::GameObject* child = &childTransform->GetGameObject();
        if (child->GetName() == "MainSail")
        {
            boat.m_MainSail = child->SelfRef();
            auto& animator = child->AddComponent<MainSailAnimator>();
            WireAnimator(animator, *child);
            boat.m_MainSailAnimator = animator.SelfRef<MainSailAnimator>();
        }
        else if (child->GetName() == "FrontSail")
        {
            boat.m_FrontSail = child->SelfRef();
            auto& animator = child->AddComponent<FrontSailAnimator>();
            WireAnimator(animator, *child);
            boat.m_FrontSailAnimator = animator.SelfRef<FrontSailAnimator>();
        }
    }
    const float length = Boats::BoatModelBuilder::ModelLength(boatAsset._Size());
    const bool twoHulls = boatAsset._BoatType() == Data::BoatType::Multicoque;
    // Sideways offset of a hull from the middle line: for a length of 10, two hulls lie at 2.4 and
    // -2.4, and a single hull at 0.
    const float side = twoHulls ? length * 0.24f : 0.0f;
    boat.m_FirstBoatMovementParticleBack =
        AddWake(model, "WakeBack", glm::vec3(-length * 0.5f, 0.05f, side), false, length)
            .SelfRef<Engine::ParticleEmitter>();
    boat.m_FirstBoatMovementParticleFront =
        AddWake(model, "WakeFront", glm::vec3(length * 0.45f, 0.05f, side), true, length)
            .SelfRef<Engine::ParticleEmitter>();
    // A single hull leaves the second pair of references empty, so code that uses them has to
    // check.
    if (twoHulls)
    {
        boat.m_SecondBoatMovementParticleBack =
            AddWake(model, "WakeBackSecond", glm::vec3(-length * 0.5f, 0.05f, -side), false, length)
                .SelfRef<Engine::ParticleEmitter>();
        boat.m_SecondBoatMovementParticleFront =
            AddWake(model, "WakeFrontSecond", glm::vec3(length * 0.45f, 0.05f, -side), true, length)
                .SelfRef<Engine::ParticleEmitter>();
    }
    boat.m_Spray = AddSpray(model, length, twoHulls ? length * 0.26f : length * 0.06f)
                       .SelfRef<Engine::ParticleEmitter>();
    // Runs after the model is complete, so that all its meshes land on the voyage's layer. The
    // emitters were given theirs when they were added.
    for (auto* renderer : model.GetComponentsInChildren<Engine::MeshRenderer>())
    {
        renderer->SetLayer(VoyageSceneBuilder::LAYER);
    }
    // Her navigation lights, lit after dusk: red to port and green to starboard at the bow, white astern. As
    // the screen shows the scene, a model's +Z (its left, the bow along +X) is its port side.
    if (auto* sky = scene.FindObjectOfType<VoyageSky>())
    {
        // For a single hull of length 10 the bow lamps sit at (4, 1.1, 1.5) and (4, 1.1, -1.5) and
        // the stern lamp at (-5, 1.1, 0). Without a sky in the scene the boat gets no lamps.
        const float beam = twoHulls ? length * 0.26f : length * 0.15f;
        const float height = length * 0.11f;
        const float size = length * 0.12f;
        sky->AddLamp(model, glm::vec3(length * 0.4f, height, beam), Interfaces::Style::LAMP_PORT, size);
        sky->AddLamp(model, glm::vec3(length * 0.4f, height, -beam), Interfaces::Style::LAMP_STARBOARD, size);
        sky->AddLamp(model, glm::vec3(-length * 0.5f, height, 0.0f), Interfaces::Style::LAMP_STERN, size);
    }
    return boat;
}

// Starts a voyage. The old model goes first, because DestroyModel removes all children and would
// take a new one with it. When the library or the boat is missing no model is built, but the
// distance and the events are still set up.
void LevelBoat::Initialization()
{
    m_BoatID = VoyageBooking::VoyageBoatID();
    DestroyModel();
    const Game::LibraryManager* library = Game::LibraryManager::Instance();
    const Boats::BoatScriptableObject* asset = library != nullptr ? library->GetBoat(m_BoatID) : nullptr;
    if (asset != nullptr)
    {
        Boat& boat = CreateBoatModel(GetGameObject(), *asset);
        m_Boat = boat.SelfRef<Boat>();
        boat.Initialization();
    }
    m_TraveledDistance = 0.0f;
    // Listens for one report only: the handler drops its own subscription and keeps the miles it
    // was given.
    m_SendValueSubscription = LevelGameplayData::OnSendValue.Subscribe(
        [this](bool, float miles, float)
        {
            m_SendValueSubscription.Reset();
            m_TraveledDistance = miles;
        },
        this);
    // Closing the voyage stops the boat but leaves the model in view; it is removed when the
    // hangar canvas comes up.
    m_LevelClosedSubscription = LevelGameplayData::OnLevelClosed.Subscribe(
        [this](bool)
        {
            m_LevelClosedSubscription.Reset();
            if (auto* boat = m_Boat.Get())
            {
                boat->Stop();
            }
        },
        this);
    if (auto* interfaces = Interfaces::InterfaceManager::Instance())
    {
        m_CanvasChangedSubscription = interfaces->OnCanvasChanged.Subscribe(
            [this](Data::CanvasType canvas)
            {
                // Other canvases leave the subscription in place, so the handler keeps waiting for
                // the hangar.
                if (canvas != Data::CanvasType::Hangar)
                {
                    return;
                }
                m_CanvasChangedSubscription.Reset();
                DestroyModel();
            },
            this);
    }
}

void LevelBoat::DestroyModel()
{
    // A copy of the list, so that destroying a child cannot disturb the loop. Everything parented
    // to this object goes, not just the boat model.
    const std::vector<Engine::Transform*> children = GetTransform().GetChildren();
    for (Engine::Transform* child : children)
    {
        GetScene().Destroy(child->GetGameObject());
    }
    m_Boat = Engine::Ref<Boat>();
}

// Passes the fixed step on to the boat; nothing happens while there is no model.
void LevelBoat::FixedUpdate()
{
    if (auto* boat = m_Boat.Get())
    {
        boat->ManualFixedUpdate();
    }
}

} // namespace Brelto::Tidewake::Gameplay
