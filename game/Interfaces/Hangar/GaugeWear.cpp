/*
 * Limits a gauge's value to between 0 and maxValue: 1.2 of 1 becomes 1.
 */
#include "game/Interfaces/Hangar/GaugeWear.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

float GaugeWear::ClampValue(float value, float maxValue) const
{
    return std::max(std::min(value, maxValue), 0.0f);
}

} // namespace Brelto::Tidewake::Interfaces
