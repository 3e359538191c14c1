/*
 * Turns each rise in the lightning emitter's particle count into a delayed clap, counted down in
 * m_Pending.
 */
#include "game/Effects/ThunderSoundEffect.h"

#include "engine/Render/ParticleEmitter.h"
#include "game/Tools/AudioManager.h"

namespace Brelto::Tidewake::Effects
{

void ThunderSoundEffect::ManualUpdate(float step)
{
    const Engine::ParticleEmitter* lightning = m_ParticleSystem.Get();
    const int count = lightning != nullptr ? lightning->GetParticleCount() : 0;
    // A rise from 2 to 5 particles is one burst and queues one clap. Without an emitter the count
    // is 0, no rise, so the pointer is not followed.
    if (count > m_ParticleCount && lightning->IsPlaying())
    {
        m_Pending.push_back(DELAY);
    }
    m_ParticleCount = count;
    for (auto clap = m_Pending.begin(); clap != m_Pending.end();)
    {
        *clap -= step;
        if (*clap > 0.0f)
        {
            ++clap;
            continue;
        }
        clap = m_Pending.erase(clap);
        ++m_ClapCount;
        if (auto* audio = Tools::AudioManager::Instance())
        {
            audio->PlayAudio(Data::AudioID::Thunder);
        }
    }
}

} // namespace Brelto::Tidewake::Effects
