/*
 * Turns a preset into a strength and a duration and hands them to one shared backend. The backend
 * sits in a function-local static and is made only when a pulse is first needed.
 */
#include "engine/Services/Haptics.h"

namespace Engine
{

namespace
{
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
    // Also empty after SetBackend was given null, which is how the platform's device comes back.
    if (!backend)
    {
        backend = CreatePlatformBackend();
    }
    const Pattern pattern = PatternOf(preset);
    backend->Pulse(pattern.m_Strength, pattern.m_Milliseconds);
}

void Haptics::SetBackend(std::unique_ptr<HapticsBackend> backend)
{
    Backend() = std::move(backend);
}

} // namespace Engine
