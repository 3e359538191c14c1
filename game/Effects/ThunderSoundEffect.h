#pragma once

#include "engine/Core/Ref.h"

namespace Engine
{
class ParticleEmitter;
}

namespace Brelto::Tidewake::Effects
{

// The thunder: one clap for each new burst of lightning.
class ThunderSoundEffect
{
public:
    Engine::Ref<Engine::ParticleEmitter> m_ParticleSystem;

    void Initialization() { m_ParticleCount = 0; }
    void ManualUpdate();
    int ParticleCount() const { return m_ParticleCount; }
    // Claps played so far (the scene's flash follows them).
    int ClapCount() const { return m_ClapCount; }

private:
    int m_ParticleCount = 0;
    int m_ClapCount = 0;
};

} // namespace Brelto::Tidewake::Effects
