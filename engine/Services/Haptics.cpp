/*
 * Maps each impact preset to a strength and a duration and passes them to one shared backend. Play
 * creates the SDL backend if none is set, and that backend opens its device on the first pulse.
 */
#include "engine/Services/Haptics.h"

#include <SDL.h>

namespace Engine
{

namespace
{
// The first haptic device SDL finds, opened on first use; none found means every pulse is silent.
class SdlHaptics final : public HapticsBackend
{
public:
    // A failed Open has already given the SDL subsystem back, so it is released here only while a
    // device is held.
    ~SdlHaptics() override
    {
        if (m_Device != nullptr)
        {
            SDL_HapticClose(m_Device);
            SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        }
    }

    void Pulse(float strength, int milliseconds) override
    {
        if (!m_Tried)
        {
            // Set before the attempt, so a failed open is not repeated on later pulses.
            m_Tried = true;
            Open();
        }
        if (m_Device != nullptr)
        {
            SDL_HapticRumblePlay(m_Device, strength, static_cast<Uint32>(milliseconds));
        }
    }

private:
    void Open()
    {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        {
            return;
        }
        if (SDL_NumHaptics() > 0)
        {
            m_Device = SDL_HapticOpen(0);
        }
        // A device that cannot rumble is closed and treated as none, which leaves Pulse with a
        // single null test.
        if (m_Device != nullptr && SDL_HapticRumbleInit(m_Device) != 0)
        {
            SDL_HapticClose(m_Device);
            m_Device = nullptr;
        }
        // Balances the successful SDL_InitSubSystem above, since the destructor skips it without a
        // device.
        if (m_Device == nullptr)
        {
            SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        }
    }

    SDL_Haptic* m_Device = nullptr;
    bool m_Tried = false;
};

std::unique_ptr<HapticsBackend>& Backend()
{
    static std::unique_ptr<HapticsBackend> backend;
    return backend;
}
} // namespace

Haptics::Pattern Haptics::PatternOf(HapticPreset preset)
{
    switch (preset)
    {
    case HapticPreset::LightImpact:
        return {0.3f, 12};
    case HapticPreset::MediumImpact:
        return {0.6f, 20};
    case HapticPreset::HeavyImpact:
        return {1.0f, 35};
    }
    return {0.0f, 0};
}

void Haptics::Play(HapticPreset preset)
{
    if (!s_Enabled)
    {
        return;
    }
    auto& backend = Backend();
    if (!backend)
    {
        backend = std::make_unique<SdlHaptics>();
    }
    const Pattern pattern = PatternOf(preset);
    backend->Pulse(pattern.m_Strength, pattern.m_Milliseconds);
}

void Haptics::SetBackend(std::unique_ptr<HapticsBackend> backend)
{
    Backend() = std::move(backend);
}

} // namespace Engine
