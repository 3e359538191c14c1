#pragma once

namespace Engine
{

// What plays a haptic pulse: the SDL haptic device on desktops, a phone's vibrator elsewhere, a recorder in
// tests.
class HapticsBackend
{
public:
    virtual ~HapticsBackend() = default;
    // Strength in [0, 1], duration in milliseconds.
    virtual void Pulse(float strength, int milliseconds) = 0;
};

} // namespace Engine
