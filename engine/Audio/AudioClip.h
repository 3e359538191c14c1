#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine
{

// A sound file that could not be read, with the file and the reason.
class AudioError : public std::runtime_error
{
public:
    AudioError(std::string file, std::string reason);
    const std::string& File() const { return m_File; }
    const std::string& Reason() const { return m_Reason; }

private:
    std::string m_File;
    std::string m_Reason;
};

// Decoded sound: interleaved stereo samples at the mixer's rate, shared read-only between the game and the
// audio thread. They are kept in 16 bits, the precision of the sources, at half the memory of floats.
class AudioClip
{
public:
    static constexpr int CHANNELS = 2;

    AudioClip(std::string name, int sampleRate, std::vector<float> interleavedStereo);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Decodes a WAV file (any format SDL reads) and converts it to stereo float at `sampleRate`.
    // Throws AudioError naming the file.
    static std::shared_ptr<const AudioClip> LoadWav(const std::filesystem::path& file, int sampleRate);
    // The same for an Ogg Vorbis file (the form the game ships its sounds in).
    static std::shared_ptr<const AudioClip> LoadOgg(const std::filesystem::path& file, int sampleRate);
    // By the file's extension: ".ogg" as Ogg Vorbis, anything else as WAV.
    static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& file, int sampleRate);
    // Ends background decoding before the process exits: clips not finished stay silent.
    static void StopBackgroundDecoding();
    // Like Load, but an Ogg Vorbis file already at the mixer's rate and in stereo is decoded only once it
    // is first played (`RequestDecode`, which a voice's Play calls), by one background thread, in the order
    // asked: the clip's length is known at once and it reads as not ready (silent) until its samples are in,
    // so start-up never decodes a sound and a voice waits for its clip. A stream that turns out damaged
    // stays silent where it fails. Throws AudioError when the file cannot be opened.
    static std::shared_ptr<const AudioClip> LoadInBackground(const std::filesystem::path& file,
                                                             int sampleRate);

    // False while a background decode is to come or filling the samples.
    bool IsReady() const { return m_Ready.load(std::memory_order_acquire); }
    // Starts the background decode of a clip loaded with LoadInBackground, once; nothing for the others.
    void RequestDecode() const;

    const std::string& Name() const { return m_Name; }
    int SampleRate() const { return m_SampleRate; }
    std::size_t FrameCount() const { return m_FrameCount; }
    // Seconds at pitch 1.
    float Length() const;
    std::size_t SampleCount() const { return m_FrameCount * CHANNELS; }
    // Sample `index` of the interleaved channels, in [-1, 1]; a clip decoded in the background has its
    // samples once it is ready (they take memory only from its first play on).
    float Sample(std::size_t index) const { return static_cast<float>(m_Samples[index]) * (1.0f / 32767.0f); }

private:
    AudioClip(std::string name, int sampleRate, std::size_t frameCount);

    std::string m_Name;
    int m_SampleRate;
    std::vector<std::int16_t> m_Samples;
    // Frames of the clip, known before a background decode fills its samples.
    std::size_t m_FrameCount = 0;
    std::atomic<bool> m_Ready{true};
    // The decode job of a clip loaded in the background, run on the decoder thread at the first request.
    std::function<void(AudioClip&)> m_Decode;
    mutable std::atomic<bool> m_DecodeRequested{false};
    // The clip itself, for the decode job to keep it alive while it runs.
    std::weak_ptr<AudioClip> m_Self;
};

} // namespace Engine
