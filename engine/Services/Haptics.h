#pragma once

#include "engine/Services/HapticsBackend.h"

#include <memory>

namespace Engine
{

enum class HapticPreset
{
    LightImpact,
    MediumImpact,
    HeavyImpact
};

// The haptics service: three impact presets behind one global switch. While the switch is off presets are
// ignored; without a haptic device they are silent.
class Haptics
{
public:
    struct Pattern
    {
        float m_Strength;
        int m_Milliseconds;
    };

    static void SetEnabled(bool enabled) { s_Enabled = enabled; }
    static bool IsEnabled() { return s_Enabled; }

    static void Play(HapticPreset preset);
    static Pattern PatternOf(HapticPreset preset);

    // Replaces the device (tests install a recorder); null goes back to the SDL device.
    static void SetBackend(std::unique_ptr<HapticsBackend> backend);
    // The platform's own backend, used when none was set (HapticsDesktop.cpp: the SDL haptic device;
    // HapticsWeb.cpp: the browser's vibration).
    static std::unique_ptr<HapticsBackend> CreatePlatformBackend();

private:
    static inline bool s_Enabled = true;
};

} // namespace Engine
