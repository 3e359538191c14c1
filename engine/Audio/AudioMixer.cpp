/*
 * Adds all voices into one stereo buffer, with resampling, looping and gain ramps done per voice.
 * Voice states are shared between their owner and the mixer's list, and one mutex guards them.
 * Releasing a voice only marks it, so its fade can finish in later Mix calls; the entry leaves the
 * list at a later purge, which runs when a voice is created or released or the running state
 * changes.
 */
#include "engine/Audio/AudioMixer.h"

#include "engine/Audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

AudioMixer::AudioMixer(int sampleRate) : m_SampleRate(sampleRate) {}

AudioMixer& AudioMixer::Main()
{
    static AudioMixer mixer;
    return mixer;
}

void AudioMixer::SetMasterVolume(float volume)
{
    std::lock_guard lock(m_Mutex);
    m_MasterVolume = std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixer::MasterVolume() const
{
    std::lock_guard lock(m_Mutex);
    return m_MasterVolume;
}

void AudioMixer::SetRunning(bool running)
{
    std::lock_guard lock(m_Mutex);
    m_Running = running;
    // Without an output no further Mix call would finish a fade, so turning it off drops every
    // released voice at once, even one still audible.
    PurgeLocked();
}

bool AudioMixer::IsRunning() const
{
    std::lock_guard lock(m_Mutex);
    return m_Running;
}

std::size_t AudioMixer::VoiceCount() const
{
    std::lock_guard lock(m_Mutex);
    return m_Voices.size();
}

std::shared_ptr<AudioMixer::VoiceState> AudioMixer::CreateVoice()
{
    // Allocated before taking the lock to keep the audio thread's wait short.
    auto voice = std::make_shared<VoiceState>();
    std::lock_guard lock(m_Mutex);
    PurgeLocked();
    m_Voices.push_back(voice);
    return voice;
}

void AudioMixer::ReleaseVoice(const std::shared_ptr<VoiceState>& voice)
{
    std::lock_guard lock(m_Mutex);
    voice->m_Playing = false;
    voice->m_Released = true;
    PurgeLocked();
}

// The caller must already hold m_Mutex, which is not recursive. Voices not yet released stay in
// the list even when silent, since their owner may play them again.
void AudioMixer::PurgeLocked()
{
    const bool running = m_Running;
    std::erase_if(m_Voices,
                  [running](const std::shared_ptr<VoiceState>& voice) {
                      return voice->m_Released && (!running || (!voice->m_Playing && voice->m_Gain <= 0.0f));
                  });
}

void AudioMixer::Mix(float* out, std::size_t frameCount)
{
    std::fill(out, out + frameCount * CHANNELS, 0.0f);
    std::lock_guard lock(m_Mutex);
    for (const auto& voice : m_Voices)
    {
        MixVoice(*voice, out, frameCount, m_SampleRate);
    }
    const float master = m_MasterVolume;
    for (std::size_t i = 0; i < frameCount * CHANNELS; ++i)
    {
        // Clamping comes after the master volume, so a loud sum can still fit: 0.8 + 0.7 at master
        // 0.5 gives 0.75, while at master 1 it is cut to 1.
        out[i] = std::clamp(out[i] * master, -1.0f, 1.0f);
    }
}

// Adds one voice to the buffer and advances its state. Mix calls it with the mutex held.
void AudioMixer::MixVoice(VoiceState& voice, float* out, std::size_t frameCount, int outputRate)
{
    // A stopped voice keeps sounding while its gain glides down to 0.
    if (!voice.m_Clip || (!voice.m_Playing && voice.m_Gain <= 0.0f))
    {
        return;
    }
    const AudioClip& clip = *voice.m_Clip;
    // A clip still decoding holds its voice back: it starts once its samples are in.
    if (!clip.IsReady())
    {
        return;
    }
    const std::size_t frames = voice.m_Clip->FrameCount();
    if (frames == 0)
    {
        voice.m_Playing = false;
        voice.m_Gain = 0.0f;
        return;
    }
    // Clip frames to advance per output frame: a 24000 Hz clip at pitch 0.5 on a 48000 Hz output
    // moves 0.25 frames each time.
    const double step = static_cast<double>(voice.m_Pitch) * voice.m_Clip->SampleRate() / outputRate;
    constexpr float GAIN_STEP = 1.0f / static_cast<float>(RAMP_FRAMES);
    for (std::size_t i = 0; i < frameCount; ++i)
    {
        // Stopping is a ramp to 0 at the same speed as any volume change. Going from 0 to 0.5
        // takes 60 of the 120 ramp frames.
        const float target = voice.m_Playing ? voice.m_Volume : 0.0f;
        if (voice.m_Gain < target)
        {
            voice.m_Gain = std::min(target, voice.m_Gain + GAIN_STEP);
        }
        else if (voice.m_Gain > target)
        {
            voice.m_Gain = std::max(target, voice.m_Gain - GAIN_STEP);
        }
        if (!voice.m_Playing && voice.m_Gain <= 0.0f)
        {
            return;
        }

        // Position 2.25 reads frame 2 and blends in a quarter of frame 3.
        const auto index = static_cast<std::size_t>(voice.m_Position);
        const auto fraction = static_cast<float>(voice.m_Position - static_cast<double>(index));
        std::size_t next = index + 1;
        if (next >= frames)
        {
            // Past the last frame, a loop blends towards its first frame so the seam stays smooth;
            // otherwise the last frame is blended with itself, which avoids reading beyond the
            // samples.
            next = voice.m_Loop ? 0 : index;
        }
        for (int channel = 0; channel < CHANNELS; ++channel)
        {
            const float a = clip.Sample(index * CHANNELS + static_cast<std::size_t>(channel));
            const float b = clip.Sample(next * CHANNELS + static_cast<std::size_t>(channel));
            out[i * CHANNELS + static_cast<std::size_t>(channel)] += (a + (b - a) * fraction) * voice.m_Gain;
        }

        voice.m_Position += step;
        if (voice.m_Position >= static_cast<double>(frames))
        {
            if (voice.m_Loop)
            {
                // Keeps the overshoot so the loop stays in time: 100.5 in a clip of 100 frames
                // continues at 0.5. It also holds when one step spans several loops.
                voice.m_Position = std::fmod(voice.m_Position, static_cast<double>(frames));
            }
            else
            {
                // The clip ends on its own last sample, so there is nothing left to fade.
                voice.m_Playing = false;
                voice.m_Gain = 0.0f;
                voice.m_Position = 0.0;
                return;
            }
        }
    }
}

} // namespace Engine
