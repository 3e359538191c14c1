#pragma once

#include "game/Gameplay/CurrentScriptableObject.h"
#include "game/Patterns/SingletonComponent.h"

#include <memory>

namespace Brelto::Tidewake::Gameplay
{

// The sea current of each voyage day and of its four sub-periods, drawn from the date. Currents ignore the
// place and the weather; they wear the engines and the gear, they do not move the boat.
class CurrentController : public Patterns::SingletonComponent<CurrentController>
{
public:
    struct SubCurrent
    {
        std::shared_ptr<const CurrentScriptableObject> m_Preset;
        float m_Power = 0.0f;
    };

    float GetCurrentPower(int dayAddedCount) const;
    SubCurrent GetSubCurrent(int dayAddedCount, int subIndex) const;
    // Absolute angle of the day's current, degrees in [-180, 180].
    float GetCurrentDirection(int dayAddedCount) const;
    float GetSubCurrentAngle(int dayAddedCount, int subIndex) const;

    // Band of a current power: the first threshold above it. A current at or above the last threshold is
    // in the strongest band.
    static int GetCurrentBand(float power, const std::vector<float>& thresholds, std::size_t presetCount);
};

} // namespace Brelto::Tidewake::Gameplay
