/*
 * Works out the wind of a day or of one of its sub-periods, then rates a sail angle against it.
 * Powers come from SeaClimate where it has an entry for the day and area, and from a seeded draw
 * otherwise; directions are a seeded deviation to one side of the course. Draws take the day's
 * seed or a sub-period's seed, so asking again with the same inputs gives the same wind. The
 * WithAngle methods feed the sub-period's angle into the two curves, which depend on angles alone.
 */
#include "game/Gameplay/NauticalController.h"

#include "engine/Math/Mathf.h"
#include "game/Game/LibraryManager.h"
#include "game/Game/NauticalCsvHelper.h"
#include "game/Gameplay/SeaClimate.h"
#include "game/Gameplay/VoyageDay.h"
#include "game/Gameplay/WeatherController.h"
#include "game/Tools/Lerp.h"
#include "game/Tools/Random.h"
#include "game/Tools/Trigonometry.h"

#include <algorithm>
#include <cmath>

namespace Brelto::Tidewake::Gameplay
{

namespace
{
using Tools::Trigonometry;

// Without a live controller a default-built one answers instead. It is static so that the returned
// reference outlives the call.
const WeatherController& Weathers()
{
    static const WeatherController stateless;
    const WeatherController* controller = WeatherController::Instance();
    return controller != nullptr ? *controller : stateless;
}

// A ratio whose denominator is zero counts as no speed at all.
float Ratio(float numerator, float denominator)
{
    return denominator == 0.0f ? 0.0f : Engine::Mathf::Clamp01(numerator / denominator);
}
} // namespace

NauticalController::NauticalController()
    : TAILWIND_RATIO_MIN{0.5f, 0.4f, 0.3f}, TAILWIND_RATIO_MAX{1.0f, 0.9f, 0.8f}
{
}

int NauticalController::DrawPower(const VoyageDay& day, const WeatherScriptableObject* weather,
                                  const std::string& area) const
{
    const Game::LibraryManager& library = VoyageDay::Library();
    const auto [lowest, highest] =
        day.m_IsTutorial ? std::make_pair(0, library.m_WeatherPowerMaxTutorial)
                         : Game::NauticalCsvHelper::GetNauticalPowerDataWithLocationMonth(area, day.Month());
    const float minRatio = weather != nullptr ? weather->m_PowerMinRatio : 0.0f;
    const float maxRatio = weather != nullptr ? weather->m_PowerMaxRatio : 1.0f;
    const float range = static_cast<float>(highest - lowest);
    // The weather narrows the month's range by ratios of its width: for 10 to 30 with ratios 0.25
    // and 0.75, the bounds passed on are 15 and 25. Without a weather the whole range is used.
    const int from = Engine::Mathf::RoundToIntHalfEven(minRatio * range);
    const int to = Engine::Mathf::RoundToIntHalfEven(maxRatio * range);
    return Tools::Random::Range(lowest + from, lowest + to, day.m_DaySeed);
}

int NauticalController::GetNauticalPower(int dayAddedCount) const
{
    return PowerIn(dayAddedCount, VoyageDay::SeaArea(dayAddedCount));
}

int NauticalController::PowerIn(int dayAddedCount, const std::string& area) const
{
    const VoyageDay day = VoyageDay::Of(dayAddedCount);
    // The climate's power takes precedence; the weather is looked up only when there is none.
    if (const auto climate = SeaClimate::Of(day, area))
    {
        return climate->m_Power;
    }
    return DrawPower(day, Weathers().WeatherIn(dayAddedCount, area).get(), area);
}

float NauticalController::GetNauticalDirection(int dayAddedCount) const
{
    return DirectionIn(dayAddedCount, VoyageDay::SeaArea(dayAddedCount));
}

float NauticalController::DirectionIn(int dayAddedCount, const std::string& area) const
{
    const Game::LibraryManager& library = VoyageDay::Library();
    const VoyageDay day = VoyageDay::Of(dayAddedCount);
    const int difficulty = Game::NauticalCsvHelper::GetNauticalDirectionDifficulty(area, day.Month());
    const float course = VoyageDay::CourseAngle();
    // One of two values, deciding on which side of the course the wind falls.
    const int side = Tools::Random::Range(0, 2, day.m_DaySeed);

    int lowest = 0;
    int highest = 0;
    if (day.m_IsTutorial)
    {
        // In the tutorial the deviation starts from zero and is bounded by a single offset,
        // whatever the area's difficulty.
        highest = library.m_WeatherToMoveForwardTutorial.m_Offset;
    }
    else if (!library.m_WeathersToMoveForward.empty())
    {
        const auto& steps = library.m_WeathersToMoveForward;
        // The list is known not to be empty here, so the upper bound of the clamp is at least 0.
        const auto drawn = static_cast<std::size_t>(
            std::clamp(GetDifficultyDay(difficulty, day.m_DaySeed), 0, static_cast<int>(steps.size()) - 1));
        // Each step covers the band between the previous offset and its own: with offsets 20 and
        // 45, step 0 deviates by 0 to 20 degrees and step 1 by 20 to 45.
        highest = steps[drawn].m_Offset;
        lowest = drawn > 0 ? steps[drawn - 1].m_Offset : 0;
    }
    const float deviation =
        Tools::Random::Range(static_cast<float>(lowest), static_cast<float>(highest), day.m_DaySeed);
    return side == 1 ? course - deviation : course + deviation;
}

int NauticalController::GetDifficultyDay(int difficulty, std::uint32_t seed) const
{
    const auto& steps = VoyageDay::Library().m_WeathersToMoveForward;
    // An unknown difficulty, or one with no entries below, yields step 0, the band nearest the
    // course.
    if (difficulty < 0 || static_cast<std::size_t>(difficulty) >= steps.size())
    {
        return 0;
    }
    const auto& difficulties = steps[static_cast<std::size_t>(difficulty)].m_RandomDifficulties;
    if (difficulties.empty())
    {
        return 0;
    }
    return difficulties[static_cast<std::size_t>(
        Tools::Random::Range(0, static_cast<int>(difficulties.size()), seed))];
}

// Counts on ascending thresholds, and a power equal to a threshold belongs to the band above it.
// With 10 and 20, a power of 5 is band 0, 10 is band 1 and 20 is band 2.
int NauticalController::GetNauticalBand(int power, const std::vector<int>& thresholds)
{
    if (thresholds.empty() || power >= thresholds.back())
    {
        return static_cast<int>(thresholds.size());
    }
    for (std::size_t i = 0; i < thresholds.size(); ++i)
    {
        if (power < thresholds[i])
        {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(thresholds.size());
}

NauticalController::Nautical NauticalController::WithBand(int power) const
{
    const Game::LibraryManager& library = VoyageDay::Library();
    Nautical nautical;
    nautical.m_Power = power;
    const auto& presets = library.m_NauticalScriptableObjects;
    if (!presets.empty())
    {
        const auto band = static_cast<std::size_t>(GetNauticalBand(power, library.m_NauticalPowers));
        // There is one more band than thresholds, so the index is held to the last preset. With no
        // presets at all m_Preset stays null and only the power is set.
        nautical.m_Preset = presets[std::min(band, presets.size() - 1)];
    }
    return nautical;
}

NauticalController::Nautical NauticalController::GetRandomNautical(int dayAddedCount) const
{
    return WithBand(GetNauticalPower(dayAddedCount));
}

NauticalController::Nautical NauticalController::GetSubNautical(int dayAddedCount, int subIndex) const
{
    const VoyageDay day = VoyageDay::Of(dayAddedCount);
    const int offset = VoyageDay::Library().m_NauticalPowerOffset;
    const WeatherController& weathers = Weathers();
    const std::string area = VoyageDay::SeaArea(dayAddedCount, subIndex);
    // Both weathers are read for the sub-period's own area, so a difference between them comes
    // from the weather and not from a change of place.
    const auto dayWeather = weathers.WeatherIn(dayAddedCount, area);
    const auto subWeather = weathers.SubWeatherIn(dayAddedCount, subIndex, area);
    int power = 0;
    if (const auto climate = SeaClimate::Of(day, area))
    {
        // The sections of a day swing round the day's wind by about a quarter of it, a gentle breeze by
        // little, a gale by more, never by more than the library's offset.
        const int dayPower = climate->m_Power;
        // A day power of 20 with an offset of 10 swings by 5. A power of 4 would give 1 and is
        // raised to 2, yet the offset still caps that minimum.
        const int swing = std::min(offset, std::max(2, Engine::Mathf::RoundToIntHalfEven(0.25f * dayPower)));
        power = dayPower + Tools::Random::Range(-swing, swing + 1, day.SubSeed(subIndex));
    }
    else if (subWeather == dayWeather)
    {
        // The weather has not changed, so the day's power holds and the sub-period's seed shifts
        // it by up to the offset.
        power =
            PowerIn(dayAddedCount, area) + Tools::Random::Range(-offset, offset + 1, day.SubSeed(subIndex));
    }
    else
    {
        // Drawn with the day seed: two sub-periods that turn into the same weather share their wind.
        power = DrawPower(day, subWeather.get(), area);
    }
    // A swing below a calm day is still a calm: the wind never blows less than nothing.
    power = std::max(0, power);
    return WithBand(power);
}

float NauticalController::GetSubNauticalAngle(int dayAddedCount, int subIndex) const
{
    const int offset = VoyageDay::Library().m_NauticalDirectionOffset;
    const VoyageDay day = VoyageDay::Of(dayAddedCount);
    const float jitter = static_cast<float>(Tools::Random::Range(-offset, offset, day.SubSeed(subIndex)));
    // Subtracting the course less 90 turns the bearing so that the course lies at 90: with a
    // course of 60, a wind of 75 becomes 105, still 15 degrees off, before the jitter.
    return DirectionIn(dayAddedCount, VoyageDay::SeaArea(dayAddedCount, subIndex)) -
           (VoyageDay::CourseAngle() - 90.0f) + jitter;
}

float NauticalController::GetWearRatioWithAngle(float sailAngle, int dayAddedCount, int subIndex) const
{
    return GetWearRatio(sailAngle, GetSubNauticalAngle(dayAddedCount, subIndex));
}

float NauticalController::GetKnotSpeedRatioWithAngle(float sailAngle, int dayAddedCount, int subIndex) const
{
    return GetKnotSpeedRatio(sailAngle, GetSubNauticalAngle(dayAddedCount, subIndex));
}

float NauticalController::GetWearRatio(float sailAngle, float windAngle)
{
    // Gives 0 with the sail in line with the wind, whichever way it points, and 1 with the sail
    // square to it: for a wind of 90, a sail at -90 gives 0 and one at 0 gives 1.
    return 1.0f - std::fabs(std::cos((windAngle - sailAngle) * DEGREE_TO_RADIAN));
}

// Downwind on the first side of the course: t is 1 dead downwind and 0 on the beam.
float NauticalController::DownwindRatio(float sail, float wind, float t, float bestSail) const
{
    const float lowest = Tools::Lerp::LerpMultipleValues(TAILWIND_RATIO_MIN, t);
    const float highest = Tools::Lerp::LerpMultipleValues(TAILWIND_RATIO_MAX, t);
    // The peak for a sail on the far side: the lower curve on the beam (0.5), rising to the upper
    // one dead downwind (0.8), where both sides pull alike.
    const float middle = lowest + t * (highest - lowest);
    const float opposite = Trigonometry::NormalizeAngle360(wind + 180.0f);
    const float span = Trigonometry::SmallestAngleBetween(bestSail, opposite);
    // Rises from nothing with the sail streaming along the wind to the peak at bestSail.
    if (sail >= 90.0f && sail <= bestSail)
    {
        return highest * Ratio(sail - wind, bestSail - wind);
    }
    if (sail > bestSail && sail < opposite)
    {
        // Falls back to zero as the sail nears the direction the wind comes from. For a wind of 0,
        // bestSail is 90 and opposite 180, so a sail at 135 gets half of 0.8.
        return highest * Ratio(sail - opposite, bestSail - opposite);
    }
    if (sail >= opposite && sail <= 270.0f)
    {
        return middle * Ratio(Trigonometry::SmallestAngleBetween(opposite, sail), span);
    }
    return 0.0f;
}

float NauticalController::GetKnotSpeedRatio(float sailAngle, float windAngle) const
{
    using Engine::Mathf::Clamp01;
    // Puts the course at 0, so a wind from dead astern is 0 and one from dead ahead 180. The main
    // sail's dial from -180 to 0 becomes 90 to 270, with the centre line at 180.
    const float sail = Trigonometry::NormalizeAngle360(sailAngle - 90.0f);
    const float wind = Trigonometry::NormalizeAngle360(windAngle - 90.0f);

    // Within 60 degrees of a head wind no sail setting gives any speed.
    if (wind > 120.0f && wind < 240.0f)
    {
        return 0.0f;
    }
    if (wind <= 90.0f)
    {
        const float t = 1.0f - Clamp01(wind / 90.0f);
        // The best sail moves from 135 with the wind on the beam to 90 with it dead astern; a wind
        // of 45 gives t = 0.5 and a best sail of 112.5.
        return DownwindRatio(sail, wind, t, 135.0f - 45.0f * t);
    }
    if (wind >= 270.0f)
    {
        // The mirror image of DownwindRatio about the centre line: a wind of 315 has its best sail
        // at 247.5, which is 360 less the 112.5 of a wind of 45.
        const float t = Clamp01((wind - 270.0f) / 90.0f);
        const float lowest = Tools::Lerp::LerpMultipleValues(TAILWIND_RATIO_MIN, t);
        const float highest = Tools::Lerp::LerpMultipleValues(TAILWIND_RATIO_MAX, t);
        const float middle = lowest + t * (highest - lowest);
        const float opposite = Trigonometry::NormalizeAngle360(wind + 180.0f);
        const float bestSail = 225.0f + 45.0f * t;
        const float span = Trigonometry::SmallestAngleBetween(bestSail, opposite);
        if (sail >= bestSail && sail <= 270.0f)
        {
            // Numerator and denominator are both negative on this side, so the ratio still comes
            // out positive.
            return highest * Ratio(sail - wind, bestSail - wind);
        }
        if (sail > opposite && sail < bestSail)
        {
            return highest * Ratio(sail - opposite, bestSail - opposite);
        }
        if (sail >= 90.0f && sail <= opposite)
        {
            return middle * Ratio(Trigonometry::SmallestAngleBetween(opposite, sail), span);
        }
        return 0.0f;
    }
    if (wind <= 120.0f)
    {
        // From the beam to the edge of the dead zone, k goes from 0 to 1 while the peak drops from
        // 1.0 to 0.6 and the best sail moves in from 135 to 160. At k = 0 this meets the downwind
        // curve's peak and best sail, so the speed does not jump at 90.
        const float k = Clamp01((wind - 90.0f) / 30.0f);
        const float top =
            CLOSE_HAULED_RATIO_MIN + (1.0f - k) * (CLOSE_HAULED_RATIO_MAX - CLOSE_HAULED_RATIO_MIN);
        const float bestSail = 135.0f + 25.0f * k;
        if (sail >= wind && sail <= bestSail)
        {
            return top * Ratio(sail - wind, bestSail - wind);
        }
        if (sail > bestSail && sail <= 180.0f)
        {
            return top * Ratio(sail - 180.0f, bestSail - 180.0f);
        }
        return 0.0f;
    }
    // The mirrored close-hauled side, where k grows towards the beam instead: a wind of 255 gives
    // k = 0.5, a peak of 0.8 and a best sail of 212.5, matching 147.5 for a wind of 105.
    const float k = Clamp01((wind - 240.0f) / 30.0f);
    const float top = CLOSE_HAULED_RATIO_MIN + k * (CLOSE_HAULED_RATIO_MAX - CLOSE_HAULED_RATIO_MIN);
    const float bestSail = 200.0f + 25.0f * k;
    if (sail >= bestSail && sail <= wind)
    {
        return top * Ratio(sail - wind, bestSail - wind);
    }
    if (sail >= 180.0f && sail < bestSail)
    {
        // The speed fades to zero as the sail is hauled in to the centre line.
        return top * Ratio(sail - 180.0f, bestSail - 180.0f);
    }
    return 0.0f;
}

} // namespace Brelto::Tidewake::Gameplay
