/*
 * Connects the main mixer to one SDL output device. Opening starts the audio subsystem if needed,
 * opens the device with a callback that pulls frames from the mixer, and then unpauses it; closing
 * undoes this in reverse. The state is file-wide and not locked, so open and close calls must not
 * overlap.
 */
#include "engine/Audio/AudioDevice.h"

#include "engine/Audio/AudioMixer.h"

#include <SDL.h>
#include <cstdio>

namespace Engine
{

namespace
{
SDL_AudioDeviceID s_Device = 0;
bool s_OwnsSubsystem = false;
bool s_Reported = false;
SDL_AudioSpec s_Obtained{};

void SDLCALL FeedMixer(void* user, Uint8* stream, int length)
{
    auto* mixer = static_cast<AudioMixer*>(user);
    // SDL gives the length in bytes. A stereo float frame takes 8, so 8192 bytes are 1024 frames.
    const auto frames = static_cast<std::size_t>(length) / (sizeof(float) * AudioMixer::CHANNELS);
    mixer->Mix(reinterpret_cast<float*>(stream), frames);
}

void ReportSilence(const char* reason)
{
    if (!s_Reported)
    {
        s_Reported = true;
        std::fprintf(stderr, "tidewake: no audio device could be opened (%s); the game runs without sound\n",
                     reason);
    }
}
} // namespace

bool AudioDevice::Open()
{
    if (s_Device != 0)
    {
        return true;
    }
    // A subsystem that was already running belongs to someone else, so only one started here is
    // shut down again.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0)
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        {
            ReportSilence(SDL_GetError());
            return false;
        }
        s_OwnsSubsystem = true;
    }

    AudioMixer& mixer = AudioMixer::Main();
    SDL_AudioSpec wanted{};
    wanted.freq = mixer.SampleRate();
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioMixer::CHANNELS;
    // Frames per callback: at 48000 Hz, 1024 frames last about 21 ms.
    wanted.samples = 1024;
    wanted.callback = FeedMixer;
    wanted.userdata = &mixer;
    // No allowed changes: SDL converts the mixer's float stereo to whatever the hardware wants.
    s_Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &s_Obtained, 0);
    if (s_Device == 0)
    {
        ReportSilence(SDL_GetError());
        if (s_OwnsSubsystem)
        {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            s_OwnsSubsystem = false;
        }
        return false;
    }
    // SDL opens devices paused, so the mixer is marked as running before the first callback can
    // arrive.
    mixer.SetRunning(true);
    SDL_PauseAudioDevice(s_Device, 0);
    return true;
}

void AudioDevice::Close()
{
    if (s_Device == 0)
    {
        return;
    }
    // Closing comes first: once it returns, the callback no longer runs, and the mixer can drop
    // voices that were still fading.
    SDL_CloseAudioDevice(s_Device);
    s_Device = 0;
    s_Obtained = SDL_AudioSpec{};
    AudioMixer::Main().SetRunning(false);
    if (s_OwnsSubsystem)
    {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s_OwnsSubsystem = false;
    }
}

bool AudioDevice::IsOpen()
{
    return s_Device != 0;
}

std::string AudioDevice::DriverName()
{
    const char* name = s_Device != 0 ? SDL_GetCurrentAudioDriver() : nullptr;
    return name != nullptr ? name : "";
}

int AudioDevice::SampleRate()
{
    return s_Obtained.freq;
}

int AudioDevice::BufferFrames()
{
    return s_Obtained.samples;
}

} // namespace Engine
