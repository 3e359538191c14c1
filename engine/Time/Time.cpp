#include "engine/Time/Time.h"

#include <algorithm>

namespace Engine
{

int Time::BeginFrame(float realSeconds)
{
    float delta = s_FixedFrameDelta.value_or(realSeconds);
    // A long stall (a breakpoint, the window dragged) must not turn into a huge simulation step.
    if (!s_FixedFrameDelta)
    {
        delta = std::clamp(delta, 0.0f, s_MaximumDeltaTime);
    }
    s_DeltaTime = delta;
    s_Time += delta;
    ++s_FrameCount;
    s_FixedAccumulator += delta;
    int steps = 0;
    while (s_FixedAccumulator >= s_FixedDeltaTime && steps < 16)
    {
        s_FixedAccumulator -= s_FixedDeltaTime;
        ++steps;
    }
    if (steps == 16)
    {
        s_FixedAccumulator = 0.0;
    }
    return steps;
}

void Time::Reset()
{
    s_DeltaTime = 0.0f;
    s_Time = 0.0;
    s_FixedAccumulator = 0.0;
    s_FrameCount = 0;
}

} // namespace Engine
