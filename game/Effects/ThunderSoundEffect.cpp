/*
 * Plays a thunder clap whenever a playing lightning emitter holds more particles than at the last
 * update.
 */
#include "game/Effects/ThunderSoundEffect.h"

#include "engine/Render/ParticleEmitter.h"
#include "game/Tools/AudioManager.h"

namespace Brelto::Tidewake::Effects
{

void ThunderSoundEffect::ManualUpdate()
{
    const Engine::ParticleEmitter* lightning = m_ParticleSystem.Get();
    const int count = lightning != nullptr ? lightning->GetParticleCount() : 0;
    // A missing emitter counts as 0, which cannot exceed the stored count, so the null pointer is
    // not followed.
    if (count > m_ParticleCount && lightning->IsPlaying())
    {
        ++m_ClapCount;
        if (auto* audio = Tools::AudioManager::Instance())
        {
            audio->PlayAudio(Data::AudioID::Thunder);
        }
    }
    m_ParticleCount = count;
}

} // namespace Brelto::Tidewake::Effects
