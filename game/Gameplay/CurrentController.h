#pragma once

#include "game/Gameplay/CurrentScriptableObject.h"
#include "game/Patterns/SingletonComponent.h"

#include <memory>
#include <string>
#include <vector>

namespace Brelto::Tidewake::Gameplay
{

// The sea current of each voyage day and of its four sub-periods, drawn from the date, within the range of
// the sea area the boat sails in (tables/currents.csv; the library's m_CurrentPowerMin and Max without the
// table). Currents ignore the weather; they wear the engines and the gear, they do not move the boat.
class CurrentController : public Patterns::SingletonComponent<CurrentController>
{
public:
    struct SubCurrent
    {
        std::shared_ptr<const CurrentScriptableObject> m_Preset;
        float m_Power = 0.0f;
    };

    // The day's current and a section's, in the area the voyage sails in (VoyageDay::SeaArea).
    float GetCurrentPower(int dayAddedCount) const;
    SubCurrent GetSubCurrent(int dayAddedCount, int subIndex) const;
    // The same in a given sea area. A section's current swings by up to m_CurrentPowerOffset from the day's
    // and stays within the area's range for the month (at least 0 without a table).
    float PowerIn(int dayAddedCount, const std::string& area) const;
    SubCurrent SubCurrentIn(int dayAddedCount, int subIndex, const std::string& area) const;
    // Absolute angle of the day's current, degrees in [-180, 180].
    float GetCurrentDirection(int dayAddedCount) const;
    float GetSubCurrentAngle(int dayAddedCount, int subIndex) const;

    // Band of a current power: the first threshold above it. A current at or above the last threshold is
    // in the strongest band.
    static int GetCurrentBand(float power, const std::vector<float>& thresholds, std::size_t presetCount);
};

} // namespace Brelto::Tidewake::Gameplay
