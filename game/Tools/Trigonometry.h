#pragma once

#include <algorithm>
#include <cmath>

namespace Brelto::Tidewake::Tools
{

// Angle tools in degrees.
class Trigonometry
{
public:
    // The angle brought into [0, 360].
    static float NormalizeAngle360(float angle)
    {
        const float normalized = angle - std::floor(angle / 360.0f) * 360.0f;
        return std::clamp(normalized, 0.0f, 360.0f);
    }

    // The smaller of the two arcs between two directions, in [0, 180].
    static float SmallestAngleBetween(float first, float second)
    {
        const float difference = std::fabs(NormalizeAngle360(first) - NormalizeAngle360(second));
        return std::min(difference, 360.0f - difference);
    }
};

} // namespace Brelto::Tidewake::Tools
