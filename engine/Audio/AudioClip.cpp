#include "engine/Audio/AudioClip.h"

#include <SDL.h>
#include <cstring>

namespace Engine
{

AudioError::AudioError(std::string file, std::string reason)
    : std::runtime_error(file + ": " + reason), m_File(std::move(file)), m_Reason(std::move(reason))
{
}

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> interleavedStereo)
    : m_Name(std::move(name)), m_SampleRate(sampleRate), m_Samples(std::move(interleavedStereo))
{
    if (m_Samples.size() % CHANNELS != 0)
    {
        m_Samples.push_back(0.0f);
    }
}

float AudioClip::Length() const
{
    return m_SampleRate > 0 ? static_cast<float>(FrameCount()) / static_cast<float>(m_SampleRate) : 0.0f;
}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::filesystem::path& file, int sampleRate)
{
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.string().c_str(), &format, &buffer, &length) == nullptr)
    {
        throw AudioError(file.string(), std::string("cannot be decoded as WAV (") + SDL_GetError() + ")");
    }

    SDL_AudioCVT cvt{};
    const int built = SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS,
                                        CHANNELS, sampleRate);
    if (built < 0)
    {
        SDL_FreeWAV(buffer);
        throw AudioError(file.string(),
                         std::string("has an unsupported sample format (") + SDL_GetError() + ")");
    }

    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    std::size_t convertedBytes = length;
    if (built == 1)
    {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0)
        {
            throw AudioError(file.string(), std::string("cannot be converted (") + SDL_GetError() + ")");
        }
        convertedBytes = static_cast<std::size_t>(cvt.len_cvt);
    }

    std::vector<float> samples(convertedBytes / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return std::make_shared<const AudioClip>(file.stem().string(), sampleRate, std::move(samples));
}

} // namespace Engine
