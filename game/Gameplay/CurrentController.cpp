/*
 * Draws the sea current's power and angle for a voyage day and its sections from seeds tied to the
 * date, and keeps no state between calls. The getters without an area look it up and hand over to
 * PowerIn and SubCurrentIn. A section starts from its day's value and adds a swing of its own, so
 * sections differ yet stay near the day, and the final power picks the preset.
 */
#include "game/Gameplay/CurrentController.h"

#include "game/Game/LibraryManager.h"
#include "game/Game/NauticalCsvHelper.h"
#include "game/Gameplay/VoyageDay.h"
#include "game/Tools/Random.h"

#include <algorithm>

namespace Brelto::Tidewake::Gameplay
{

namespace
{
const Game::LibraryManager& Library()
{
    return VoyageDay::Library();
}
} // namespace

float CurrentController::GetCurrentPower(int dayAddedCount) const
{
    return PowerIn(dayAddedCount, VoyageDay::SeaArea(dayAddedCount));
}

CurrentController::SubCurrent CurrentController::GetSubCurrent(int dayAddedCount, int subIndex) const
{
    return SubCurrentIn(dayAddedCount, subIndex, VoyageDay::SeaArea(dayAddedCount, subIndex));
}

// The table's range for the area and month wins, and the library's limits serve when there is
// none. Both draws use the day's seed.
float CurrentController::PowerIn(int dayAddedCount, const std::string& area) const
{
    const Game::LibraryManager& library = Library();
    const VoyageDay day = VoyageDay::Of(dayAddedCount);
    if (const auto* range = Game::NauticalCsvHelper::GetMonthCurrent(area, day.Month()))
    {
        return Tools::Random::Range(range->m_Weakest, range->m_Strongest, day.m_DaySeed);
    }
    return Tools::Random::Range(library.m_CurrentPowerMin, library.m_CurrentPowerMax, day.m_DaySeed);
}

CurrentController::SubCurrent CurrentController::SubCurrentIn(int dayAddedCount, int subIndex,
                                                              const std::string& area) const
{
    const Game::LibraryManager& library = Library();
    const VoyageDay day = VoyageDay::Of(dayAddedCount);
    SubCurrent current;
    current.m_Power = PowerIn(dayAddedCount, area) + Tools::Random::Range(-library.m_CurrentPowerOffset,
                                                                          library.m_CurrentPowerOffset,
                                                                          day.SubSeed(subIndex));
    // The swing can push the sum out of the month's range: with a range of 1 to 3, a day at 2.8
    // and a swing of 0.5 give 3.3, held at 3.
    if (const auto* range = Game::NauticalCsvHelper::GetMonthCurrent(area, day.Month()))
    {
        current.m_Power = std::clamp(current.m_Power, range->m_Weakest, range->m_Strongest);
    }
    const auto& presets = library.m_CurrentScriptableObjects;
    // Without presets m_Preset stays null although m_Power is set.
    if (!presets.empty())
    {
        const int band = GetCurrentBand(current.m_Power, library.m_CurrentThresholds, presets.size());
        current.m_Preset = presets[static_cast<std::size_t>(band)];
    }
    return current;
}

// The thresholds must rise, since the first one above the power wins. With thresholds 1, 2, 3 and
// four presets, 1.5 gives band 1 and exactly 2 gives band 2.
int CurrentController::GetCurrentBand(float power, const std::vector<float>& thresholds,
                                      std::size_t presetCount)
{
    if (presetCount == 0)
    {
        return 0;
    }
    const int last = static_cast<int>(presetCount) - 1;
    for (std::size_t i = 0; i < thresholds.size(); ++i)
    {
        if (power < thresholds[i])
        {
            // Holds the index in range when there are more thresholds than presets.
            return std::min(static_cast<int>(i), last);
        }
    }
    // The strongest currents show the strongest band, as the wind does, not the calmest one.
    return last;
}

float CurrentController::GetCurrentDirection(int dayAddedCount) const
{
    return Tools::Random::Range(-180.0f, 180.0f, VoyageDay::Of(dayAddedCount).m_DaySeed);
}

float CurrentController::GetSubCurrentAngle(int dayAddedCount, int subIndex) const
{
    const int offset = Library().m_CurrentDirectionOffset;
    // The sum is not wrapped: 170 plus 20 gives 190.
    return GetCurrentDirection(dayAddedCount) +
           static_cast<float>(
               Tools::Random::Range(-offset, offset + 1, VoyageDay::Of(dayAddedCount).SubSeed(subIndex)));
}

} // namespace Brelto::Tidewake::Gameplay
