/*
 * Maps clock hours to the numbered sections of a day, and sections to their sky. Section numbers
 * pass through Wrap first, so callers may count on past the last one or below zero.
 */
#include "game/Gameplay/VoyageDaySection.h"

#include <algorithm>
#include <cmath>

namespace Brelto::Tidewake::Gameplay
{

namespace
{
constexpr float HOURS = 24.0f;
constexpr float SECTION_HOURS = HOURS / static_cast<float>(VoyageDaySection::COUNT);

int Wrap(int section)
{
    // The remainder of a negative number is negative in C++, hence the added COUNT: -1 gives 3,
    // and 5 gives 1.
    return ((section % VoyageDaySection::COUNT) + VoyageDaySection::COUNT) % VoyageDaySection::COUNT;
}
} // namespace

int VoyageDaySection::OfHour(float hour)
{
    if (!std::isfinite(hour))
    {
        // Infinity and NaN would leave fmod as NaN, which has no valid conversion to int.
        return 0;
    }
    // Hour -1 becomes 23 and lands in section 3; hour 30 becomes 6 and lands in section 1.
    const float wrapped = std::fmod(std::fmod(hour, HOURS) + HOURS, HOURS);
    return std::clamp(static_cast<int>(wrapped / SECTION_HOURS), 0, COUNT - 1);
}

float VoyageDaySection::StartHour(int section)
{
    return SECTION_HOURS * static_cast<float>(Wrap(section));
}

VoyageDaySection::Sky VoyageDaySection::SkyOf(int section)
{
    switch (Wrap(section))
    {
    case 1:
        return Sky::Morning;
    case 2:
        return Sky::Day;
    case 3:
        return Sky::Evening;
    default:
        return Sky::Night;
    }
}

bool VoyageDaySection::IsDaytime(int section)
{
    const Sky sky = SkyOf(section);
    return sky == Sky::Morning || sky == Sky::Day;
}

} // namespace Brelto::Tidewake::Gameplay
