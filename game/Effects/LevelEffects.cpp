/*
 * Starts, steps and silences the voyage's sounds together; m_Lock makes ManualUpdate do nothing
 * before Initialization and after Stop.
 */
#include "game/Effects/LevelEffects.h"

#include "game/Gameplay/VoyageClock.h"

namespace Brelto::Tidewake::Effects
{

void LevelEffects::Initialization()
{
    // Stop leaves pending claps in their queue, so they are dropped here before updates resume.
    m_ThunderSoundEffect.Initialization();
    m_RainSoundEffect.Stop();
    m_WaterSoundEffect.Play();
    m_WindSoundEffect.Play(0);
    m_Lock = false;
}

void LevelEffects::ManualUpdate()
{
    if (m_Lock)
    {
        return;
    }
    m_ThunderSoundEffect.ManualUpdate(Gameplay::VoyageClock::Step());
    m_RainSoundEffect.ManualUpdate();
}

void LevelEffects::Stop()
{
    m_Lock = true;
    m_RainSoundEffect.Stop();
    m_WaterSoundEffect.Stop();
    m_WindSoundEffect.Stop();
}

} // namespace Brelto::Tidewake::Effects
