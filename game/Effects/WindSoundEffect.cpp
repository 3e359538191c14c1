/*
 * Plays the wind sound with a volume that follows the wind power. Play sets the first volume and
 * subscribes to the end of time sections, the handler looks up a new power each time, and Stop
 * ends both the sound and the subscription.
 */
#include "game/Effects/WindSoundEffect.h"

#include "game/Gameplay/LevelTime.h"
#include "game/Gameplay/NauticalManager.h"
#include "game/Tools/AudioManager.h"

#include <algorithm>

namespace Brelto::Tidewake::Effects
{

// A maximum of 0 or less gives full volume and avoids the division. With a maximum of 30, power 15
// gives 0.5 and power 45 is held at 1.
float WindSoundEffect::VolumeRatio(int power) const
{
    return m_MaxWindSpeedValue > 0.0f
               ? std::clamp(static_cast<float>(power) / m_MaxWindSpeedValue, 0.0f, 1.0f)
               : 1.0f;
}

void WindSoundEffect::Play(int power)
{
    m_PowerWind = power;
    if (auto* audio = Tools::AudioManager::Instance())
    {
        audio->PlayAudio(Data::AudioID::Wind);
        audio->ChangeVolumeRatio(Data::AudioID::Wind, VolumeRatio(power));
    }
    m_SectionSubscription = Gameplay::LevelTime::OnTimeSectionFinished.Subscribe(
        [this](int index) { LevelTime_OnTimeSectionFinished(index); }, this);
}

void WindSoundEffect::LevelTime_OnTimeSectionFinished(int index)
{
    // The clamp keeps the lookup within entries 0 to 3; without a nautical manager the power is 0.
    const Gameplay::NauticalManager* nautical = Gameplay::NauticalManager::Instance();
    m_PowerWind = nautical != nullptr
                      ? nautical->CurrentNauticalPowers()[static_cast<std::size_t>(std::clamp(index, 0, 3))]
                      : 0;
    if (auto* audio = Tools::AudioManager::Instance())
    {
        audio->ChangeVolumeRatio(Data::AudioID::Wind, VolumeRatio(m_PowerWind));
    }
}

void WindSoundEffect::Stop()
{
    if (auto* audio = Tools::AudioManager::Instance())
    {
        audio->StopAudio(Data::AudioID::Wind);
    }
    m_SectionSubscription.Reset();
}

} // namespace Brelto::Tidewake::Effects
