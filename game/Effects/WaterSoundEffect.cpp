/*
 * Starts and stops the water sound through the audio manager, keeping no state and doing nothing
 * when there is no manager.
 */
#include "game/Effects/WaterSoundEffect.h"

#include "game/Tools/AudioManager.h"

namespace Brelto::Tidewake::Effects
{

void WaterSoundEffect::Play()
{
    if (auto* audio = Tools::AudioManager::Instance())
    {
        audio->PlayAudio(Data::AudioID::Water);
    }
}

void WaterSoundEffect::Stop()
{
    if (auto* audio = Tools::AudioManager::Instance())
    {
        audio->StopAudio(Data::AudioID::Water);
    }
}

} // namespace Brelto::Tidewake::Effects
