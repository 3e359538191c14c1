/*
 * Lets the game steer one voice that the audio thread mixes. Settings are kept twice: in the voice
 * itself, read back without a lock, and in the mixer's shared state, written under the mixer's
 * mutex. Play copies the whole set across, so a newly set clip reaches the mixer only then.
 */
#include "engine/Audio/AudioVoice.h"

#include "engine/Audio/AudioClip.h"

#include <algorithm>

namespace Engine
{

AudioVoice::AudioVoice(AudioMixer& mixer) : m_Mixer(mixer), m_State(mixer.CreateVoice()) {}

AudioVoice::AudioVoice() : AudioVoice(AudioMixer::Main()) {}

AudioVoice::~AudioVoice()
{
    m_Mixer.ReleaseVoice(m_State);
}

void AudioVoice::SetClip(std::shared_ptr<const AudioClip> clip)
{
    m_Clip = std::move(clip);
}

void AudioVoice::SetVolume(float volume)
{
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    std::lock_guard lock(m_Mixer.m_Mutex);
    m_State->m_Volume = m_Volume;
}

void AudioVoice::SetPitch(float pitch)
{
    m_Pitch = std::clamp(pitch, MIN_PITCH, MAX_PITCH);
    std::lock_guard lock(m_Mixer.m_Mutex);
    m_State->m_Pitch = m_Pitch;
}

void AudioVoice::SetLoop(bool loop)
{
    m_Loop = loop;
    std::lock_guard lock(m_Mixer.m_Mutex);
    m_State->m_Loop = m_Loop;
}

void AudioVoice::Play()
{
    if (m_Clip)
    {
        // Asked before the mutex is taken, so queueing a decode never holds up mixing.
        m_Clip->RequestDecode();
    }
    std::lock_guard lock(m_Mixer.m_Mutex);
    m_State->m_Clip = m_Clip;
    m_State->m_Volume = m_Volume;
    m_State->m_Pitch = m_Pitch;
    m_State->m_Loop = m_Loop;
    m_State->m_Position = 0.0;
    m_State->m_Gain = 0.0f;
    m_State->m_Playing = m_Clip != nullptr;
}

void AudioVoice::Stop()
{
    std::lock_guard lock(m_Mixer.m_Mutex);
    m_State->m_Playing = false;
}

bool AudioVoice::IsPlaying() const
{
    std::lock_guard lock(m_Mixer.m_Mutex);
    return m_State->m_Playing;
}

float AudioVoice::Time() const
{
    std::lock_guard lock(m_Mixer.m_Mutex);
    // The position counts clip frames: 24000 at 48000 per second is 0.5 seconds.
    return m_State->m_Clip ? static_cast<float>(m_State->m_Position / m_State->m_Clip->SampleRate()) : 0.0f;
}

} // namespace Engine
