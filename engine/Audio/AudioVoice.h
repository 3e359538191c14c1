#pragma once

#include "engine/Audio/AudioMixer.h"

#include <memory>

namespace Engine
{

class AudioClip;

// One playing sound: clip, volume, pitch, loop, play, stop. Destroying the voice stops it (with a short
// fade, never a click).
class AudioVoice
{
public:
    static constexpr float MIN_PITCH = 0.05f;
    static constexpr float MAX_PITCH = 4.0f;

    explicit AudioVoice(AudioMixer& mixer);
    AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;
    ~AudioVoice();

    // Takes effect at the next Play.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return m_Clip; }

    // Clamped to [0, 1].
    void SetVolume(float volume);
    float Volume() const { return m_Volume; }
    // Playback speed; the clip is resampled, so a pitch below 1 also lasts longer (length / pitch).
    // Clamped to [MIN_PITCH, MAX_PITCH].
    void SetPitch(float pitch);
    float Pitch() const { return m_Pitch; }
    void SetLoop(bool loop);
    bool Loop() const { return m_Loop; }

    // Starts the clip from its beginning (again, when it is already playing).
    void Play();
    void Stop();
    // False once stopped or once a non-looping clip has played to its end.
    bool IsPlaying() const;
    // Seconds of the clip played so far (at pitch 1 time).
    float Time() const;

private:
    AudioMixer& m_Mixer;
    std::shared_ptr<AudioMixer::VoiceState> m_State;
    std::shared_ptr<const AudioClip> m_Clip;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    bool m_Loop = false;
};

} // namespace Engine
