#pragma once

#include "engine/Services/Haptics.h"
#include "game/Patterns/SingletonComponent.h"

namespace Brelto::Tidewake::Tools
{

// The game's side of the haptics service: the global switch follows the saved vibration setting, and
// every press asks for one of the three impact presets.
class VibrationManager : public Patterns::SingletonComponent<VibrationManager>
{
public:
    void SetVibrationEnabled(bool isEnabled) { Engine::Haptics::SetEnabled(isEnabled); }
    bool IsVibrationEnabled() const { return Engine::Haptics::IsEnabled(); }

    // Ignored by the service while the switch is off.
    static void Play(Engine::HapticPreset preset) { Engine::Haptics::Play(preset); }
    static void LightImpact() { Play(Engine::HapticPreset::LightImpact); }
    static void MediumImpact() { Play(Engine::HapticPreset::MediumImpact); }
    static void HeavyImpact() { Play(Engine::HapticPreset::HeavyImpact); }
};

} // namespace Brelto::Tidewake::Tools
