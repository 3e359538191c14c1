/*
 * Plays pulses as SDL rumble. Pulse opens the device on its first call; a non-null m_Device then
 * means both that rumble is ready and that the haptic subsystem is held, which the destructor
 * relies on.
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
            // Set before the attempt, so a machine without a device is probed once, not at each
            // pulse.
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
        if (m_Device != nullptr && SDL_HapticRumbleInit(m_Device) != 0)
        {
            SDL_HapticClose(m_Device);
            m_Device = nullptr;
        }
        if (m_Device == nullptr)
        {
            // Gives back the subsystem started above, since the destructor does so only when a
            // device is open.
            SDL_QuitSubSystem(SDL_INIT_HAPTIC);
        }
    }

    SDL_Haptic* m_Device = nullptr;
    bool m_Tried = false;
};

} // namespace

std::unique_ptr<HapticsBackend> Haptics::CreatePlatformBackend()
{
    return std::make_unique<SdlHaptics>();
}

} // namespace Engine
