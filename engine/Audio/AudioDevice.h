#pragma once

#include <string>

namespace Engine
{

// The sound output: plays the main mixer on the system's default audio device. When no device can be
// opened the game runs silently: Open reports it once on stderr and every voice still works, unheard.
class AudioDevice
{
public:
    // Safe to call again; returns whether a device is playing. SDL_AUDIODRIVER=dummy gives a device that
    // consumes frames in real time without a sound card (headless runs).
    static bool Open();
    static void Close();
    static bool IsOpen();
    // The SDL driver in use ("pulseaudio", "alsa", "dummy", ...), empty while closed.
    static std::string DriverName();
    // Frames per second and per buffer of the opened device; 0 while closed.
    static int SampleRate();
    static int BufferFrames();
};

} // namespace Engine
