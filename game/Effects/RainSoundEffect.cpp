/*
 * Follows the rain emitter: ManualUpdate starts or stops the sound only when m_IsPlaying and the
 * emitter disagree, so a steady state makes no audio calls.
 */
#include "game/Effects/RainSoundEffect.h"

#include "engine/Render/ParticleEmitter.h"
#include "game/Tools/AudioManager.h"

namespace Brelto::Tidewake::Effects
{

void RainSoundEffect::ManualUpdate()
{
    const Engine::ParticleEmitter* rain = m_ParticleSystem.Get();
    // A missing emitter counts as no rain, which ends a sound already playing.
    const bool raining = rain != nullptr && rain->IsPlaying();
    auto* audio = Tools::AudioManager::Instance();
    if (!m_IsPlaying && raining)
    {
        m_IsPlaying = true;
        if (audio != nullptr)
        {
            audio->PlayAudio(Data::AudioID::Rain);
        }
    }
    else if (m_IsPlaying && !raining)
    {
        m_IsPlaying = false;
        if (audio != nullptr)
        {
            audio->StopAudio(Data::AudioID::Rain);
        }
    }
}

void RainSoundEffect::Stop()
{
    if (auto* audio = Tools::AudioManager::Instance())
    {
        audio->StopAudio(Data::AudioID::Rain);
    }
    // With the flag cleared, a later ManualUpdate starts the sound again if rain still falls.
    m_IsPlaying = false;
}

} // namespace Brelto::Tidewake::Effects
