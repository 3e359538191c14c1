#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace Brelto::Tidewake::Tools
{

class Lerp
{
public:
    // Piecewise-linear lookup of t in [0, 1] over evenly spaced values; t outside clamps to the ends.
    // One value is returned for every t; no value gives 0.
    static float LerpMultipleValues(const std::vector<float>& values, float t)
    {
        if (values.empty())
        {
            return 0.0f;
        }
        if (values.size() == 1)
        {
            return values[0];
        }
        const int last = static_cast<int>(values.size()) - 1;
        const float x = static_cast<float>(last) * t;
        const int i = std::clamp(static_cast<int>(std::floor(x)), 0, last - 1);
        const float fraction = std::clamp(x - static_cast<float>(i), 0.0f, 1.0f);
        const auto index = static_cast<std::size_t>(i);
        return values[index] + fraction * (values[index + 1] - values[index]);
    }
};

} // namespace Brelto::Tidewake::Tools
