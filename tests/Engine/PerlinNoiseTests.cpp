#include "engine/Math/PerlinNoise.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace
{

TEST(PerlinNoiseTests, SmoothBoundedAndVaried)
{
    float low = 1.0f;
    float high = 0.0f;
    float largestStep = 0.0f;
    for (int i = 0; i < 4000; ++i)
    {
        const float x = -50.0f + static_cast<float>(i) * 0.025f;
        const float y = 0.37f * x + 3.1f;
        const float n = Engine::PerlinNoise::Sample(x, y);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        low = std::min(low, n);
        high = std::max(high, n);
        largestStep = std::max(largestStep, std::fabs(Engine::PerlinNoise::Sample(x + 0.001f, y) - n));
    }
    EXPECT_LT(low, 0.3f);
    EXPECT_GT(high, 0.7f);
    // Continuous: a thousandth of a unit never jumps.
    EXPECT_LT(largestStep, 0.01f);
    // Lattice points are the mid value; the same input gives the same output.
    EXPECT_FLOAT_EQ(Engine::PerlinNoise::Sample(12.0f, -7.0f), 0.5f);
    EXPECT_EQ(Engine::PerlinNoise::Sample(1.234f, 5.678f), Engine::PerlinNoise::Sample(1.234f, 5.678f));
    EXPECT_FLOAT_EQ(Engine::PerlinNoise::Sample(1.25f, 2.5f), Engine::PerlinNoise::Sample(257.25f, 2.5f));
}

} // namespace
