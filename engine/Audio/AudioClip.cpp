/*
 * Turns WAV and Ogg Vorbis files into 16-bit stereo clips, at once or on first play. The immediate
 * loaders decode the whole file and pass it through Convert, which has SDL match the rate and
 * layout. LoadInBackground reads only the headers when the stream already fits, and stores a
 * decode job in the clip. RequestDecode hands that job to BackgroundDecoder once; it fills the
 * samples and then sets m_Ready, so samples may be read only after IsReady returns true.
 */
#include "engine/Audio/AudioClip.h"

#include "engine/Audio/BackgroundDecoder.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iostream>
#include <vorbis/vorbisfile.h>

namespace Engine
{

// The base class is built before the members, so the message is put together before both strings
// are moved from.
AudioError::AudioError(std::string file, std::string reason)
    : std::runtime_error(file + ": " + reason), m_File(std::move(file)), m_Reason(std::move(reason))
{
}

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> interleavedStereo)
    : m_Name(std::move(name)), m_SampleRate(sampleRate)
{
    // An odd count leaves half a frame, so a silent right sample completes it: 5 values become 6,
    // which is 3 frames.
    if (interleavedStereo.size() % CHANNELS != 0)
    {
        interleavedStereo.push_back(0.0f);
    }
    m_Samples.resize(interleavedStereo.size());
    m_FrameCount = m_Samples.size() / CHANNELS;
    for (std::size_t i = 0; i < interleavedStereo.size(); ++i)
    {
        // Clamped before scaling so that the result fits 16 bits: 1.5 becomes 1.0 and is stored as
        // 32767.
        const float sample = std::clamp(interleavedStereo[i], -1.0f, 1.0f);
        m_Samples[i] = static_cast<std::int16_t>(std::lrint(sample * 32767.0f));
    }
}

// Allocates no samples: the length is known at once, but Sample must wait until the decode job has
// filled them.
AudioClip::AudioClip(std::string name, int sampleRate, std::size_t frameCount)
    : m_Name(std::move(name)), m_SampleRate(sampleRate), m_FrameCount(frameCount), m_Ready(false)
{
}

float AudioClip::Length() const
{
    return m_SampleRate > 0 ? static_cast<float>(FrameCount()) / static_cast<float>(m_SampleRate) : 0.0f;
}

namespace
{
// Converts decoded samples of any format SDL knows to interleaved stereo float at `sampleRate`.
std::shared_ptr<const AudioClip> Convert(const std::filesystem::path& file, SDL_AudioFormat format,
                                         int channels, int rate, const Uint8* data, std::size_t length,
                                         int sampleRate)
{
    SDL_AudioCVT cvt{};
    // SDL returns 1 when a conversion is needed, 0 when the data already has the wanted form, and
    // a negative value on failure.
    const int built = SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_F32SYS,
                                        AudioClip::CHANNELS, sampleRate);
    if (built < 0)
    {
        throw AudioError(file.string(),
                         std::string("has an unsupported sample format (") + SDL_GetError() + ")");
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate stage, len_mult
    // times the input.
    std::vector<Uint8> work(length * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), data, length);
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
} // namespace

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::filesystem::path& file, int sampleRate)
{
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.string().c_str(), &format, &buffer, &length) == nullptr)
    {
        throw AudioError(file.string(), std::string("cannot be decoded as WAV (") + SDL_GetError() + ")");
    }
    try
    {
        auto clip = Convert(file, format.format, format.channels, format.freq, buffer, length, sampleRate);
        SDL_FreeWAV(buffer);
        return clip;
    }
    catch (...)
    {
        // The buffer belongs to SDL and is freed on this path too, before the error goes on to the
        // caller.
        SDL_FreeWAV(buffer);
        throw;
    }
}

std::shared_ptr<const AudioClip> AudioClip::LoadOgg(const std::filesystem::path& file, int sampleRate)
{
    OggVorbis_File vorbis;
    if (ov_fopen(file.string().c_str(), &vorbis) != 0)
    {
        throw AudioError(file.string(), "cannot be decoded as Ogg Vorbis");
    }
    const vorbis_info* info = ov_info(&vorbis, -1);
    const int channels = info != nullptr ? info->channels : 0;
    const int rate = info != nullptr ? static_cast<int>(info->rate) : 0;
    if (channels < 1 || channels > 8 || rate <= 0)
    {
        ov_clear(&vorbis);
        throw AudioError(file.string(), "has no audio stream");
    }
    std::vector<float> interleaved;
    for (;;)
    {
        float** planes = nullptr;
        int section = 0;
        // The planes hold one array per channel, owned by the decoder and valid only until the
        // next call, so their samples are copied out straight away.
        const long frames = ov_read_float(&vorbis, &planes, 4096, &section);
        if (frames == 0)
        {
            break;
        }
        // Any stream error rejects the whole file here, while a background decode keeps what it
        // got before the error.
        if (frames < 0)
        {
            ov_clear(&vorbis);
            throw AudioError(file.string(),
                             "is damaged (Ogg Vorbis stream error " + std::to_string(frames) + ")");
        }
        for (long frame = 0; frame < frames; ++frame)
        {
            for (int channel = 0; channel < channels; ++channel)
            {
                interleaved.push_back(planes[channel][frame]);
            }
        }
    }
    ov_clear(&vorbis);
    // The samples still have the file's own rate and channel count; Convert changes both in one
    // go.
    return Convert(file, AUDIO_F32SYS, channels, rate, reinterpret_cast<const Uint8*>(interleaved.data()),
                   interleaved.size() * sizeof(float), sampleRate);
}

namespace
{
// An opened Ogg Vorbis stream, closed when it goes.
using VorbisStream = std::unique_ptr<OggVorbis_File, void (*)(OggVorbis_File*)>;
VorbisStream OpenVorbis(const std::filesystem::path& file)
{
    auto opened = std::make_unique<OggVorbis_File>();
    if (ov_fopen(file.string().c_str(), opened.get()) != 0)
    {
        // Nothing was opened, so there is nothing to clear; the caller tests for null. The deleter
        // is a plain function pointer and has to be given even here.
        return VorbisStream(nullptr, [](OggVorbis_File*) {});
    }
    return VorbisStream(opened.release(),
                        [](OggVorbis_File* stream)
                        {
                            // ov_clear closes the file and frees the decoder's memory, but not the
                            // struct itself.
                            ov_clear(stream);
                            delete stream;
                        });
}
} // namespace

std::shared_ptr<const AudioClip> AudioClip::LoadInBackground(const std::filesystem::path& file,
                                                             int sampleRate)
{
    if (file.extension() != ".ogg")
    {
        return LoadWav(file, sampleRate);
    }
    ogg_int64_t frames = 0;
    {
        // Only the headers now, for the length; the stream is opened again when the clip is first played.
        const VorbisStream vorbis = OpenVorbis(file);
        if (!vorbis)
        {
            throw AudioError(file.string(), "cannot be decoded as Ogg Vorbis");
        }
        const vorbis_info* info = ov_info(vorbis.get(), -1);
        // Counts frames, not single samples. It is negative for a stream that cannot be sought,
        // which then takes the full decode below.
        frames = ov_pcm_total(vorbis.get(), -1);
        if (info == nullptr || info->channels != CHANNELS || info->rate != sampleRate || frames <= 0)
        {
            // Another layout is converted by SDL, which needs the whole stream: decoded here.
            return LoadOgg(file, sampleRate);
        }
    }
    // The constructor is private, out of reach of std::make_shared, hence the plain new.
    std::shared_ptr<AudioClip> clip(
        new AudioClip(file.stem().string(), sampleRate, static_cast<std::size_t>(frames)));
    // Held weakly: a shared pointer to itself would keep the clip alive for good.
    clip->m_Self = clip;
    // The job captures only the path and is given the clip when it runs, so storing it in the clip
    // makes no ownership cycle.
    clip->m_Decode = [file](AudioClip& clip)
    {
        // Silence first, for whatever the stream fails to give.
        clip.m_Samples.assign(clip.m_FrameCount * CHANNELS, 0);
        const VorbisStream vorbis = OpenVorbis(file);
        if (!vorbis)
        {
            std::cerr << "tidewake: sound " << file.string() << ": can no longer be read; it stays silent\n";
            // Ready even after a failure, otherwise the clip would count as still loading forever.
            clip.m_Ready.store(true, std::memory_order_release);
            return;
        }
        std::size_t written = 0;
        const std::size_t total = clip.m_Samples.size();
        // Tested between blocks, so Stop waits for at most one block of up to 4096 frames. What is
        // not decoded by then stays zero.
        while (!BackgroundDecoder::Instance().Stopping())
        {
            float** planes = nullptr;
            int section = 0;
            const long read = ov_read_float(vorbis.get(), &planes, 4096, &section);
            if (read <= 0)
            {
                if (read < 0)
                {
                    std::cerr << "tidewake: sound " << file.string()
                              << ": is damaged (Ogg Vorbis stream error " << read
                              << "); the rest stays silent\n";
                }
                break;
            }
            // The buffer was sized from the headers, so a stream that yields more frames is cut
            // off there. With 10 frames the total is 20: the last pair starts at 18, and at 20 the
            // loop ends.
            for (long frame = 0; frame < read && written + CHANNELS <= total; ++frame)
            {
                for (int channel = 0; channel < CHANNELS; ++channel)
                {
                    const float sample = std::clamp(planes[channel][frame], -1.0f, 1.0f);
                    clip.m_Samples[written++] = static_cast<std::int16_t>(std::lrint(sample * 32767.0f));
                }
            }
        }
        // The release store pairs with the acquire load in IsReady: a thread that sees true also
        // sees every sample written above.
        clip.m_Ready.store(true, std::memory_order_release);
    };
    return clip;
}

void AudioClip::RequestDecode() const
{
    // m_Decode is set before the clip is shared and only the decoder thread runs it, after this request.
    if (!m_Decode || m_DecodeRequested.exchange(true))
    {
        return;
    }
    // The job holds a strong reference, so the clip outlives its decode even if every voice lets
    // go of it. It also gives the non-const access that this const method lacks.
    if (std::shared_ptr<AudioClip> self = m_Self.lock())
    {
        BackgroundDecoder::Instance().Push([self] { self->m_Decode(*self); });
    }
}

void AudioClip::StopBackgroundDecoding()
{
    BackgroundDecoder::Instance().Stop();
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& file, int sampleRate)
{
    return file.extension() == ".ogg" ? LoadOgg(file, sampleRate) : LoadWav(file, sampleRate);
}

} // namespace Engine
