#pragma once

#include "game/Effects/RainSoundEffect.h"
#include "game/Effects/ThunderSoundEffect.h"
#include "game/Effects/WaterSoundEffect.h"
#include "game/Effects/WindSoundEffect.h"
#include "game/Patterns/SingletonComponent.h"

namespace Brelto::Tidewake::Effects
{

// The voyage's ambient sounds: the sea and the wind all along, the rain while it falls, a clap of thunder
// for each lightning burst.
class LevelEffects : public Patterns::SingletonComponent<LevelEffects>
{
public:
    ThunderSoundEffect m_ThunderSoundEffect;
    RainSoundEffect m_RainSoundEffect;
    WaterSoundEffect m_WaterSoundEffect;
    WindSoundEffect m_WindSoundEffect;

    void Initialization();
    void ManualUpdate();
    void Stop();
    bool IsLocked() const { return m_Lock; }

private:
    bool m_Lock = true;
};

} // namespace Brelto::Tidewake::Effects
