#pragma once

namespace Brelto::Tidewake::Tools
{

class FloatExtensions
{
public:
    // Maps value from [fromMin, fromMax] onto [toMin, toMax] linearly, without clamping.
    static float Remap(float value, float fromMin, float fromMax, float toMin, float toMax)
    {
        return (value - fromMin) * (toMax - toMin) / (fromMax - fromMin) + toMin;
    }
};

} // namespace Brelto::Tidewake::Tools
