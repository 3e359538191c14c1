/*
 * Turns part conditions into shares and averages them into the bar's value.
 */
#include "game/Elements/BoatCondition.h"

#include <algorithm>

namespace Brelto::Tidewake::Elements
{

float BoatCondition::PartShare(float condition)
{
    // Written as a negation so that NaN counts as broken too.
    if (!(condition > 0.0f))
    {
        return 0.0f;
    }
    // So 0.5 counts 0.5, while 0.9 counts 0.75.
    return condition >= 1.0f ? 1.0f : std::min(condition, WORN_PART_MAX);
}

float BoatCondition::Share(float partShares, int partCount)
{
    return partCount > 0 ? std::clamp(partShares / static_cast<float>(partCount), 0.0f, 1.0f) : 0.0f;
}

} // namespace Brelto::Tidewake::Elements
