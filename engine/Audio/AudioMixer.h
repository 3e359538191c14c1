#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine
{

class AudioClip;

// Sums the playing voices into interleaved stereo float frames. The audio thread calls Mix; voices are
// changed from the main thread through AudioVoice. One mutex guards the voice states: the main thread
// holds it only for a field write, the audio thread for one buffer.
class AudioMixer
{
public:
    static constexpr int SAMPLE_RATE = 48000;
    static constexpr int CHANNELS = 2;
    // Volume changes, starts and stops glide over this many frames so that they never click.
    static constexpr int RAMP_FRAMES = 120;

    explicit AudioMixer(int sampleRate = SAMPLE_RATE);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The mixer that the audio device plays.
    static AudioMixer& Main();

    int SampleRate() const { return m_SampleRate; }

    // Overwrites `out` with `frameCount` stereo frames, clamped to [-1, 1].
    void Mix(float* out, std::size_t frameCount);

    void SetMasterVolume(float volume);
    float MasterVolume() const;

    // Whether an output pulls frames from this mixer. Without one, stopped voices are released at once.
    void SetRunning(bool running);
    bool IsRunning() const;

    // Voices still held by the mixer (playing, fading out or owned by an AudioVoice).
    std::size_t VoiceCount() const;

private:
    friend class AudioVoice;

    struct VoiceState
    {
        std::shared_ptr<const AudioClip> m_Clip;
        float m_Volume = 1.0f;
        float m_Pitch = 1.0f;
        bool m_Loop = false;
        bool m_Playing = false;
        bool m_Released = false;
        double m_Position = 0.0;
        float m_Gain = 0.0f;
    };

    std::shared_ptr<VoiceState> CreateVoice();
    void ReleaseVoice(const std::shared_ptr<VoiceState>& voice);
    // Drops released voices that are silent; runs on the main thread so that no memory is freed while
    // mixing.
    void PurgeLocked();
    static void MixVoice(VoiceState& voice, float* out, std::size_t frameCount, int outputRate);

    int m_SampleRate;
    mutable std::mutex m_Mutex;
    std::vector<std::shared_ptr<VoiceState>> m_Voices;
    float m_MasterVolume = 1.0f;
    bool m_Running = false;
};

} // namespace Engine
