#pragma once

#include "engine/Core/Event.h"

namespace Brelto::Tidewake::Effects
{

// The wind in the rigging, louder with the section's wind power.
class WindSoundEffect
{
public:
    float m_MaxWindSpeedValue = 1.0f;

    void Play(int power);
    void Stop();
    void LevelTime_OnTimeSectionFinished(int index);
    // clamp01(power / m_MaxWindSpeedValue).
    float VolumeRatio(int power) const;
    int PowerWind() const { return m_PowerWind; }

private:
    int m_PowerWind = 0;
    Engine::Subscription m_SectionSubscription;
};

} // namespace Brelto::Tidewake::Effects
