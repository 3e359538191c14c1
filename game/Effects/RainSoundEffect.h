#pragma once

#include "engine/Core/Ref.h"

namespace Engine
{
class ParticleEmitter;
}

namespace Brelto::Tidewake::Effects
{

// The sound of the rain: on while the rain emitter plays.
class RainSoundEffect
{
public:
    Engine::Ref<Engine::ParticleEmitter> m_ParticleSystem;

    void ManualUpdate();
    void Stop();
    bool IsPlaying() const { return m_IsPlaying; }

private:
    bool m_IsPlaying = false;
};

} // namespace Brelto::Tidewake::Effects
