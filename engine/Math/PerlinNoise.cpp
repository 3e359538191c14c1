/*
 * Computes lattice gradient noise from a fixed permutation table. Sample finds the cell around a
 * point, hashes its four corners through the table, and blends the corner gradients with faded
 * weights. The table is built on first use and only read afterwards.
 */
#include "engine/Math/PerlinNoise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Engine
{

namespace
{

// A fixed shuffle of 0..255, drawn once from a constant seed.
std::array<std::uint8_t, 512> MakePermutation()
{
    std::array<std::uint8_t, 256> values{};
    for (int i = 0; i < 256; ++i)
    {
        values[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    // The state must start nonzero, since these xor shifts would keep zero at zero forever.
    std::uint32_t state = 0x7F4A7C15u;
    for (int i = 255; i > 0; --i)
    {
        state ^= state << 13u;
        state ^= state >> 17u;
        state ^= state << 5u;
        std::swap(values[static_cast<std::size_t>(i)], values[state % static_cast<std::uint32_t>(i + 1)]);
    }
    // The second copy spares wrapping in Sample: its largest index is 255 + 255 + 1 = 511, and
    // entry 256 equals entry 0, which joins the repeats.
    std::array<std::uint8_t, 512> table{};
    for (std::size_t i = 0; i < 512; ++i)
    {
        table[i] = values[i & 255u];
    }
    return table;
}

const std::array<std::uint8_t, 512>& Permutation()
{
    static const std::array<std::uint8_t, 512> table = MakePermutation();
    return table;
}

float Fade(float t)
{
    // Slope and curvature are zero at 0 and 1, so neighbouring cells meet without creases.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

float Gradient(std::uint8_t hash, float x, float y)
{
    // Eight directions: the axes and the diagonals.
    switch (hash & 7u)
    {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return x;
    case 5:
        return -x;
    case 6:
        return y;
    default:
        return -y;
    }
}

} // namespace

float PerlinNoise::Sample(float x, float y)
{
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    // Floor and the mask also handle negatives: x = -0.25 lies in cell -1, which becomes 255, with
    // dx = 0.75.
    const auto xi = static_cast<std::size_t>(static_cast<std::int64_t>(fx) & 255);
    const auto yi = static_cast<std::size_t>(static_cast<std::int64_t>(fy) & 255);
    const float dx = x - fx;
    const float dy = y - fy;
    const auto& p = Permutation();
    const std::uint8_t aa = p[p[xi] + yi];
    const std::uint8_t ab = p[p[xi] + yi + 1];
    const std::uint8_t ba = p[p[xi + 1] + yi];
    const std::uint8_t bb = p[p[xi + 1] + yi + 1];
    const float u = Fade(dx);
    const float v = Fade(dy);
    // Each gradient takes the offset from its own corner. On a lattice point both offsets are
    // zero, so n is 0 and the result 0.5.
    const float bottom = Gradient(aa, dx, dy) + u * (Gradient(ba, dx - 1.0f, dy) - Gradient(aa, dx, dy));
    const float top =
        Gradient(ab, dx, dy - 1.0f) + u * (Gradient(bb, dx - 1.0f, dy - 1.0f) - Gradient(ab, dx, dy - 1.0f));
    const float n = bottom + v * (top - bottom);
    // The corner gradients bound n to [-1, 1].
    return std::clamp(0.5f + 0.5f * n, 0.0f, 1.0f);
}

} // namespace Engine
