/*
 * Runs a particle simulation on the CPU: a step ages and moves the live particles, removes the
 * expired ones, then adds births from a steady rate and from timed bursts. Update drives Simulate
 * with the frame delta, and Simulate calls Emit, which can also be called from outside. Births
 * stop while the emitter is not playing, but live particles go on moving. The random draws come
 * from one generator state, so their order decides the result for a given seed.
 */
#include "engine/Render/ParticleEmitter.h"

#include "engine/Core/Transform.h"
#include "engine/Render/Material.h"
#include "engine/Time/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

ParticleEmitter::ParticleEmitter() : m_Material(Material::Create(ShaderType::Particle)) {}

ParticleEmitter::~ParticleEmitter() = default;

void ParticleEmitter::Awake()
{
    if (m_PlayOnAwake)
    {
        Play();
    }
}

void ParticleEmitter::Update()
{
    Simulate(Time::DeltaTime());
}

void ParticleEmitter::Play()
{
    if (!m_Playing)
    {
        m_Playing = true;
        // A fraction left from an earlier run must not bring the first birth forward.
        m_EmissionDebt = 0.0f;
        ScheduleBurst();
    }
}

void ParticleEmitter::Stop(bool clear)
{
    m_Playing = false;
    if (clear)
    {
        m_Particles.clear();
    }
}

float ParticleEmitter::Random01()
{
    // xorshift32: cheap, and private to this emitter.
    std::uint32_t x = m_RandomState;
    // The state must not be 0, which these shifts would keep at 0 for good; SetSeed turns 0 into
    // 1.
    x ^= x << 13u;
    x ^= x >> 17u;
    x ^= x << 5u;
    m_RandomState = x;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return static_cast<float>(x >> 8u) / 16777216.0f;
}

void ParticleEmitter::ScheduleBurst()
{
    m_NextBurst = m_BurstIntervalMin + (m_BurstIntervalMax - m_BurstIntervalMin) * Random01();
}

void ParticleEmitter::Emit(int count)
{
    if (count <= 0)
    {
        return;
    }
    const glm::mat4 world = GetTransform().WorldMatrix();
    const glm::quat rotation = GetTransform().WorldRotation();
    glm::vec3 axis =
        glm::length(m_Direction) > 1e-6f ? glm::normalize(m_Direction) : glm::vec3(0.0f, -1.0f, 0.0f);
    // The helper must not be parallel to the axis, or the cross product would be zero and
    // normalising it would give NaN.
    const glm::vec3 helper =
        std::fabs(axis.y) < 0.99f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 side = glm::normalize(glm::cross(axis, helper));
    const glm::vec3 other = glm::cross(axis, side);
    const float spread = glm::radians(std::clamp(m_SpreadAngle, 0.0f, 180.0f));
    for (int i = 0; i < count && static_cast<int>(m_Particles.size()) < m_MaxParticles; ++i)
    {
        Particle particle;
        const glm::vec3 local(m_ShapeExtents.x * (Random01() * 2.0f - 1.0f),
                              m_ShapeExtents.y * (Random01() * 2.0f - 1.0f),
                              m_ShapeExtents.z * (Random01() * 2.0f - 1.0f));
        particle.m_Position = glm::vec3(world * glm::vec4(local, 1.0f));
        // Uniform direction within the cone around the axis.
        const float cosTheta = 1.0f - Random01() * (1.0f - std::cos(spread));
        const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
        const float phi = Random01() * 2.0f * Mathf::PI;
        const glm::vec3 direction =
            axis * cosTheta + side * (sinTheta * std::cos(phi)) + other * (sinTheta * std::sin(phi));
        particle.m_Velocity = rotation * direction * m_Speed;
        // ColorOf and SizeOf divide by the lifetime, so it is kept above 0.
        particle.m_Lifetime = std::max(m_Lifetime, 1e-4f);
        m_Particles.push_back(particle);
    }
}

void ParticleEmitter::Simulate(float deltaTime)
{
    if (deltaTime <= 0.0f)
    {
        return;
    }
    for (Particle& particle : m_Particles)
    {
        particle.m_Age += deltaTime;
        particle.m_Velocity += m_Gravity * deltaTime;
        particle.m_Position += particle.m_Velocity * deltaTime;
    }
    std::erase_if(m_Particles, [](const Particle& p) { return p.m_Age >= p.m_Lifetime; });
    if (!m_Playing)
    {
        return;
    }
    m_EmissionDebt += std::max(m_EmissionRate, 0.0f) * deltaTime;
    const int births = static_cast<int>(m_EmissionDebt);
    // Only the fraction is carried over: at 50 per second and steps of 0.016 s, 0.8 gives no
    // birth, then 1.6 gives one and leaves 0.6.
    m_EmissionDebt -= static_cast<float>(births);
    const std::size_t firstBorn = m_Particles.size();
    Emit(births);
    // Births are spread over the step, so a steady rate gives an even stream instead of one sheet per frame.
    for (std::size_t i = firstBorn; i < m_Particles.size(); ++i)
    {
        Particle& particle = m_Particles[i];
        const float age = Random01() * deltaTime;
        particle.m_Age = age;
        particle.m_Velocity += m_Gravity * age;
        particle.m_Position += particle.m_Velocity * age;
    }
    if (m_BurstIntervalMax > 0.0f)
    {
        m_NextBurst -= deltaTime;
        if (m_NextBurst <= 0.0f)
        {
            Emit(m_BurstCount);
            // One burst per step at most: the new interval replaces any overshoot.
            ScheduleBurst();
        }
    }
}

Color ParticleEmitter::ColorOf(const Particle& particle) const
{
    return Color::Lerp(m_StartColor, m_EndColor, particle.m_Age / particle.m_Lifetime);
}

float ParticleEmitter::SizeOf(const Particle& particle) const
{
    const float age = std::clamp(particle.m_Age / particle.m_Lifetime, 0.0f, 1.0f);
    return m_Size * (1.0f + (m_EndSizeRatio - 1.0f) * age);
}

} // namespace Engine
