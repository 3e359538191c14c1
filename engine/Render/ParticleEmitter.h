#pragma once

#include "engine/Core/Component.h"
#include "engine/Math/Mathf.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace Engine
{

class Material;

// A simple particle system: particles are born in a box around the object, fly along a direction (with a
// random cone spread), fall with gravity, fade from the start to the end colour and die after their
// lifetime. Drawn as camera-facing soft round puffs (spray, foam), or as streaks along their motion (rain)
// when the streak length is above 0. The simulation uses its own random sequence, so it never disturbs the
// game's seeded draws.
class ParticleEmitter : public Component
{
public:
    ParticleEmitter();
    ~ParticleEmitter() override;

    // Particles per second while playing.
    float m_EmissionRate = 50.0f;
    // Bursts while playing: every interval drawn between the two bounds (seconds), m_BurstCount particles
    // at once. No bursts while the maximum is 0.
    float m_BurstIntervalMin = 0.0f;
    float m_BurstIntervalMax = 0.0f;
    int m_BurstCount = 0;
    float m_Lifetime = 1.0f;
    float m_Speed = 5.0f;
    // Local direction of flight and the half-angle of the random cone around it, in degrees.
    glm::vec3 m_Direction{0.0f, -1.0f, 0.0f};
    float m_SpreadAngle = 0.0f;
    // Half extents of the local box particles are born in.
    glm::vec3 m_ShapeExtents{0.0f};
    glm::vec3 m_Gravity{0.0f};
    Color m_StartColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color m_EndColor{1.0f, 1.0f, 1.0f, 0.0f};
    // Width of a particle in world units at its birth, and the share of it it has grown to at its death
    // (foam spreads as it fades).
    float m_Size = 0.1f;
    float m_EndSizeRatio = 1.0f;
    // Seconds of flight a streak spans (length = speed x this); 0 draws squares.
    float m_StreakLength = 0.0f;
    // Fade near a perspective camera, in world units from the camera to the nearest point of the particle
    // (x: gone at or nearer than this, y: whole from this on; y = 0 turns the fade off). A streak of a few
    // centimetres passing the lens would otherwise cover half the screen as a pale wedge.
    glm::vec2 m_CameraFade{0.0f, 0.0f};
    int m_MaxParticles = 1000;
    bool m_PlayOnAwake = false;

    struct Particle
    {
        glm::vec3 m_Position{0.0f};
        glm::vec3 m_Velocity{0.0f};
        float m_Age = 0.0f;
        float m_Lifetime = 1.0f;
    };

    void Awake() override;
    void Update() override;

    void Play();
    // Stops emitting; live particles finish their flight unless `clear` is set.
    void Stop(bool clear = false);
    bool IsPlaying() const { return m_Playing; }
    void Clear() { m_Particles.clear(); }
    // Births `count` particles now, playing or not.
    void Emit(int count);
    // Advances every particle and the emission by `deltaTime` seconds (Update does it with the frame delta).
    void Simulate(float deltaTime);
    int GetParticleCount() const { return static_cast<int>(m_Particles.size()); }
    const std::vector<Particle>& GetParticles() const { return m_Particles; }
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    void SetSeed(std::uint32_t seed) { m_RandomState = seed != 0 ? seed : 1u; }
    void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }
    const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
    void SetLayer(int layer) { m_Layer = layer; }
    int GetLayer() const { return m_Layer; }

private:
    float Random01();
    void ScheduleBurst();

    std::shared_ptr<Material> m_Material;
    std::vector<Particle> m_Particles;
    int m_Layer = 0;
    bool m_Playing = false;
    float m_EmissionDebt = 0.0f;
    float m_NextBurst = 0.0f;
    std::uint32_t m_RandomState = 0x9E3779B9u;
};

} // namespace Engine
