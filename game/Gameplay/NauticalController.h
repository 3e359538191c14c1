#pragma once

#include "game/Gameplay/NauticalScriptableObject.h"
#include "game/Patterns/SingletonComponent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Brelto::Tidewake::Gameplay
{

class VoyageDay;
class WeatherScriptableObject;

// The wind of each voyage day and of its four sub-periods, drawn from the monthly tables of the departure's
// sea area with the date as seed, and the two curves that turn the angle between a sail and the wind into
// a speed ratio (the sail polar) and a wear ratio.
//
// Angles are degrees, counter-clockwise, in the boat's frame where the course points at 90: a wind angle is
// where the wind blows to (90 blows from astern), a sail angle where the sail points from its pivot (the
// main sail dial runs from -180 to 0, -90 along the centre line pointing aft).
class NauticalController : public Patterns::SingletonComponent<NauticalController>
{
public:
    static constexpr float CLOSE_HAULED_RATIO_MIN = 0.6f;
    static constexpr float CLOSE_HAULED_RATIO_MAX = 1.0f;
    static constexpr float DEGREE_TO_RADIAN = 0.017453292f;

    struct Nautical
    {
        std::shared_ptr<const NauticalScriptableObject> m_Preset;
        int m_Power = 0;
    };

    NauticalController();

    int GetNauticalPower(int dayAddedCount) const;
    // Wind angle of day n in the frame of the course bearing (not yet turned into the boat's frame).
    float GetNauticalDirection(int dayAddedCount) const;
    int GetDifficultyDay(int difficulty, std::uint32_t seed) const;
    Nautical GetRandomNautical(int dayAddedCount) const;
    float GetRandomNauticalAngle(int dayAddedCount) const { return GetNauticalDirection(dayAddedCount); }
    Nautical GetSubNautical(int dayAddedCount, int subIndex) const;
    // Wind angle of a sub-period in the boat's frame; not brought into [0, 360].
    float GetSubNauticalAngle(int dayAddedCount, int subIndex) const;
    float GetWearRatioWithAngle(float sailAngle, int dayAddedCount, int subIndex) const;
    float GetKnotSpeedRatioWithAngle(float sailAngle, int dayAddedCount, int subIndex) const;

    // The two curves for a given wind angle in the boat's frame.
    static float GetWearRatio(float sailAngle, float windAngle);
    float GetKnotSpeedRatio(float sailAngle, float windAngle) const;

    // Wind-force band of a power: past the last threshold for the strongest winds.
    static int GetNauticalBand(int power, const std::vector<int>& thresholds);

    // Lower and upper speed-ratio curves downwind, from the beam (first) to dead downwind (last).
    const std::vector<float>& TailwindRatioMin() const { return TAILWIND_RATIO_MIN; }
    const std::vector<float>& TailwindRatioMax() const { return TAILWIND_RATIO_MAX; }

private:
    Nautical WithBand(int power) const;
    int DrawPower(const VoyageDay& day, const WeatherScriptableObject* weather,
                  const std::string& area) const;
    // Day n's wind and wind angle in a given sea area.
    int PowerIn(int dayAddedCount, const std::string& area) const;
    float DirectionIn(int dayAddedCount, const std::string& area) const;
    float DownwindRatio(float sail, float wind, float t, float bestSail) const;

    std::vector<float> TAILWIND_RATIO_MIN;
    std::vector<float> TAILWIND_RATIO_MAX;
};

} // namespace Brelto::Tidewake::Gameplay
