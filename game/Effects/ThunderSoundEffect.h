#pragma once

#include "engine/Core/Ref.h"

#include <vector>

namespace Engine
{
class ParticleEmitter;
}

namespace Brelto::Tidewake::Effects
{

// The thunder: one clap for each new burst of lightning, heard a moment after the bolt is seen.
class ThunderSoundEffect
{
public:
    // Seconds between a bolt and its clap: the storm is a few hundred metres off.
    static constexpr float DELAY = 0.9f;

    Engine::Ref<Engine::ParticleEmitter> m_ParticleSystem;

    void Initialization()
    {
        m_ParticleCount = 0;
        m_Pending.clear();
    }
    // One frame of `step` seconds.
    void ManualUpdate(float step);
    int ParticleCount() const { return m_ParticleCount; }
    // Claps played so far (the scene's flash follows them).
    int ClapCount() const { return m_ClapCount; }

private:
    int m_ParticleCount = 0;
    // Seconds until each clap still to come.
    std::vector<float> m_Pending;
    int m_ClapCount = 0;
};

} // namespace Brelto::Tidewake::Effects
