/*
 * Turns control and wind events into the boat's look: sail rotation, sail belly and wake
 * particles. Initialization records the sails' rest rotations and subscribes to the sail angle,
 * time section and speed events. A new sail angle turns that sail and then works out its belly
 * from the wind, while a new time section only works out both bellies again. The animators receive
 * belly targets and advance towards their poses in ManualFixedUpdate, together with the hull's
 * movement. Stop ends the subscriptions, whose handlers call back into this object.
 */
#include "game/Gameplay/Boat.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Render/ParticleEmitter.h"
#include "engine/Time/Time.h"
#include "game/Gameplay/FrontSailAnimator.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/LevelTime.h"
#include "game/Gameplay/MainSailAnimator.h"
#include "game/Gameplay/MovementBoat.h"
#include "game/Gameplay/NauticalController.h"
#include "game/Gameplay/NauticalManager.h"
#include "game/Interfaces/Voyage/FrontSailElement.h"
#include "game/Interfaces/Voyage/MainSailElement.h"

#include <algorithm>
#include <cmath>

namespace Brelto::Tidewake::Gameplay
{

void Boat::Initialization()
{
    m_MainSailAngle = 0.0f;
    m_FrontSailAngle = 0.0f;
    m_TimeSectionIndex = 0;
    m_SectionSubscription =
        LevelTime::OnTimeSectionFinished.Subscribe([this](int index) { ChangeTimeSection(index); }, this);
    if (auto* movement = m_MovementBoat.Get())
    {
        movement->Initialization();
    }
    if (const auto* main = m_MainSail.Get())
    {
        // Later turns start from this rotation, so the sail must be in its rest pose when
        // Initialization runs.
        m_InitialMainSailLocalRotation = main->GetTransform().m_LocalRotation;
    }
    if (const auto* front = m_FrontSail.Get())
    {
        m_InitialFrontSailLocalRotation = front->GetTransform().m_LocalRotation;
    }
    m_MainSailSubscription = Interfaces::MainSailElement::OnMainSailAngleChanged.Subscribe(
        [this](float angle) { ChangeMainSailAngle(angle); }, this);
    if (auto* animator = m_MainSailAnimator.Get())
    {
        animator->Initialization();
    }
    m_FrontSailSubscription = Interfaces::FrontSailElement::OnFrontSailAngleChanged.Subscribe(
        [this](float angle) { ChangeFrontSailAngle(angle); }, this);
    if (auto* animator = m_FrontSailAnimator.Get())
    {
        animator->Initialization();
    }
    // Pretends the wake is running, so that the call below sees a change and really stops all four
    // emitters instead of returning early.
    m_BoatMovementParticlesPlayed = true;
    ChangeSpeed(0.0f);
    m_SpeedSubscription =
        LevelGameplayData::OnSpeedValueChanged.Subscribe([this](float speed) { ChangeSpeed(speed); }, this);
}

void Boat::TurnSail(Engine::GameObject* sail, const glm::quat& initial, float angle)
{
    if (sail == nullptr)
    {
        return;
    }
    // Computed from the rest rotation each time, so repeated changes do not add up. The turn is
    // about the sail's own Z axis: an angle of 30 gives -90 - 30 = -120 degrees.
    sail->GetTransform().m_LocalRotation =
        initial * glm::angleAxis(glm::radians(-WIND_ANGLE_VALUE - angle), glm::vec3(0.0f, 0.0f, 1.0f));
}

void Boat::ChangeMainSailAngle(float angle)
{
    m_MainSailAngle = angle;
    TurnSail(m_MainSail.Get(), m_InitialMainSailLocalRotation, angle);
    // Comes after the turn, because the belly depends on the sail's world rotation.
    ChangeBellySail(angle, m_MainSail.Get(), m_MainSailAnimator.Get());
}

void Boat::ChangeFrontSailAngle(float angle)
{
    m_FrontSailAngle = angle;
    TurnSail(m_FrontSail.Get(), m_InitialFrontSailLocalRotation, angle);
    ChangeBellySail(angle, m_FrontSail.Get(), m_FrontSailAnimator.Get());
}

float Boat::ComputeAngleToBelly(const Engine::GameObject& sail) const
{
    const NauticalManager* nautical = NauticalManager::Instance();
    // The clamp keeps the index within the four sections' angles. Without a manager the wind angle
    // counts as 0, which is the +X direction.
    const float windAngle =
        nautical != nullptr
            ? nautical
                  ->CurrentNauticalAngles()[static_cast<std::size_t>(std::clamp(m_TimeSectionIndex, 0, 3))]
            : 0.0f;
    const glm::vec3 up = sail.GetTransform().WorldRotation() * glm::vec3(0.0f, 1.0f, 0.0f);
    const float radians = windAngle * DEGREE_TO_RADIAN;
    const glm::vec3 wind(std::cos(radians) * INITIAL_NAUTICAL_POSITION.x, 0.0f, std::sin(radians));
    const glm::vec2 a(up.x, up.z);
    const glm::vec2 b(wind.x, wind.z);
    const float lengths = glm::length(a) * glm::length(b);
    // A sail whose up direction is vertical has no horizontal direction to compare, and the
    // division below would fail.
    if (lengths < 1e-15f)
    {
        return 0.0f;
    }
    // Rounding can push the cosine slightly past 1, for which acos returns NaN.
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) / DEGREE_TO_RADIAN;
}

void Boat::ChangeBellySail(float sailAngle, Engine::GameObject* sail, SailAnimator* animator)
{
    if (sail == nullptr || animator == nullptr)
    {
        return;
    }
    const float theta = ComputeAngleToBelly(*sail);
    const NauticalController* controller = NauticalController::Instance();
    const LevelTime* time = LevelTime::Instance();
    const float ratio = controller != nullptr
                            ? controller->GetKnotSpeedRatioWithAngle(
                                  sailAngle, time != nullptr ? time->FinishDayCount() : 0, m_TimeSectionIndex)
                            : 0.0f;
    // Fullest when the wind runs along the sail's up direction, either way, and flat when it
    // crosses it. With a ratio of 0.8, both 60 and 120 degrees give 0.5 * 0.8 = 0.4; the test
    // below then picks the side, and the other side's target is set to 0 so that the two never
    // fill together.
    const float belly = std::abs(std::cos(theta * DEGREE_TO_RADIAN)) * ratio;
    if (theta <= 90.0f)
    {
        animator->ManageTargetWindBlendShapesValue(belly, 0.0f);
    }
    else
    {
        animator->ManageTargetWindBlendShapesValue(0.0f, belly);
    }
}

void Boat::ChangeTimeSection(int index)
{
    // Stored first, since both belly calculations read it. The sails keep their angles; only the
    // wind on them is new.
    m_TimeSectionIndex = index;
    ChangeBellySail(m_MainSailAngle, m_MainSail.Get(), m_MainSailAnimator.Get());
    ChangeBellySail(m_FrontSailAngle, m_FrontSail.Get(), m_FrontSailAnimator.Get());
}

void Boat::ChangeSpeed(float speed)
{
    const bool play = speed > 0.0f;
    // Speed events that do not cross zero change nothing, so a running wake is not restarted by
    // each of them.
    if (play == m_BoatMovementParticlesPlayed)
    {
        return;
    }
    for (const auto* reference : {&m_FirstBoatMovementParticleBack, &m_SecondBoatMovementParticleBack,
                                  &m_FirstBoatMovementParticleFront, &m_SecondBoatMovementParticleFront})
    {
        if (auto* emitter = reference->Get())
        {
            play ? emitter->Play() : emitter->Stop();
        }
    }
    m_BoatMovementParticlesPlayed = play;
}

void Boat::ManualFixedUpdate()
{
    const float step = Engine::Time::FixedDeltaTime();
    // The casts give both animators their common base type, which the list needs; a missing one is
    // skipped in the loop.
    for (SailAnimator* animator : {static_cast<SailAnimator*>(m_MainSailAnimator.Get()),
                                   static_cast<SailAnimator*>(m_FrontSailAnimator.Get())})
    {
        if (animator != nullptr)
        {
            animator->ManualFixedUpdate(step);
        }
    }
    if (auto* movement = m_MovementBoat.Get())
    {
        movement->ManualFixedUpdate();
    }
}

void Boat::Stop()
{
    m_SectionSubscription.Reset();
    m_MainSailSubscription.Reset();
    m_FrontSailSubscription.Reset();
    m_SpeedSubscription.Reset();
    if (auto* animator = m_MainSailAnimator.Get())
    {
        animator->Stop();
    }
    if (auto* animator = m_FrontSailAnimator.Get())
    {
        animator->Stop();
    }
}

} // namespace Brelto::Tidewake::Gameplay
