#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine
{
class GameObject;
class ParticleEmitter;
} // namespace Engine

namespace Brelto::Tidewake::Gameplay
{

class MovementBoat;
class MainSailAnimator;
class FrontSailAnimator;
class SailAnimator;

// The boat at sea: turns its sails to the angles the player sets, bellies them on the side the wind
// pushes, runs the wake while the boat moves, and lets the hull ride the waves.
class Boat : public Engine::Component
{
public:
    static constexpr float WIND_ANGLE_VALUE = 90.0f;
    static constexpr float DEGREE_TO_RADIAN = 0.017453292f;
    const glm::vec3 INITIAL_NAUTICAL_POSITION{1.0f, 0.0f, 0.0f};

    Engine::Ref<MovementBoat> m_MovementBoat;
    Engine::Ref<Engine::GameObject> m_MainSail;
    Engine::Ref<Engine::GameObject> m_FrontSail;
    Engine::Ref<MainSailAnimator> m_MainSailAnimator;
    Engine::Ref<FrontSailAnimator> m_FrontSailAnimator;
    Engine::Ref<Engine::ParticleEmitter> m_FirstBoatMovementParticleBack;
    Engine::Ref<Engine::ParticleEmitter> m_SecondBoatMovementParticleBack;
    Engine::Ref<Engine::ParticleEmitter> m_FirstBoatMovementParticleFront;
    Engine::Ref<Engine::ParticleEmitter> m_SecondBoatMovementParticleFront;
    // Spray thrown off the bow in a strong wind.
    Engine::Ref<Engine::ParticleEmitter> m_Spray;

    void Initialization();
    void ManualFixedUpdate();
    void Stop();

    // Sail turning and belly, also driven directly by the scene tools.
    void ChangeMainSailAngle(float angle);
    void ChangeFrontSailAngle(float angle);
    void ChangeTimeSection(int index);
    void ChangeSpeed(float speed);

    // The wind's horizontal angle to the sail node's up direction, in degrees (0 to 180).
    float ComputeAngleToBelly(const Engine::GameObject& sail) const;

    float MainSailAngle() const { return m_MainSailAngle; }
    float FrontSailAngle() const { return m_FrontSailAngle; }
    int TimeSectionIndex() const { return m_TimeSectionIndex; }
    bool BoatMovementParticlesPlayed() const { return m_BoatMovementParticlesPlayed; }

private:
    void TurnSail(Engine::GameObject* sail, const glm::quat& initial, float angle);
    void ChangeBellySail(float sailAngle, Engine::GameObject* sail, SailAnimator* animator);

    glm::quat m_InitialMainSailLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat m_InitialFrontSailLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    int m_TimeSectionIndex = 0;
    float m_MainSailAngle = 0.0f;
    float m_FrontSailAngle = 0.0f;
    bool m_BoatMovementParticlesPlayed = false;

    Engine::Subscription m_SectionSubscription;
    Engine::Subscription m_MainSailSubscription;
    Engine::Subscription m_FrontSailSubscription;
    Engine::Subscription m_SpeedSubscription;
};

} // namespace Brelto::Tidewake::Gameplay
