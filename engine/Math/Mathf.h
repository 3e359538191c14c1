#pragma once

#include <cmath>
#include <glm/glm.hpp>

namespace Engine
{

// Single-precision helpers shared by the game.
namespace Mathf
{
inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEG_TO_RAD = PI / 180.0f;
inline constexpr float RAD_TO_DEG = 180.0f / PI;

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4). The one rounding rule of the game.
inline float RoundHalfEven(float value)
{
    return std::nearbyint(value);
}
inline int RoundToIntHalfEven(float value)
{
    return static_cast<int>(std::nearbyint(value));
}

inline float Clamp(float value, float low, float high)
{
    return value < low ? low : (value > high ? high : value);
}
inline float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t)
{
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t)
{
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float value)
{
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}
inline float MoveTowards(float current, float target, float maxDelta)
{
    if (std::fabs(target - current) <= maxDelta)
    {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}
// Smallest signed difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target)
{
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180.0f)
    {
        delta -= 360.0f;
    }
    else if (delta <= -180.0f)
    {
        delta += 360.0f;
    }
    return delta;
}
// a + b, held at the int range instead of wrapping round (a balance never turns negative by overflow).
inline int SaturatingAdd(int a, int b)
{
    const long long sum = static_cast<long long>(a) + b;
    if (sum > 2147483647LL)
    {
        return 2147483647;
    }
    if (sum < -2147483647LL - 1)
    {
        return -2147483647 - 1;
    }
    return static_cast<int>(sum);
}
inline bool Approximately(float a, float b, float tolerance = 1e-5f)
{
    return std::fabs(a - b) <= tolerance * std::fmax(1.0f, std::fmax(std::fabs(a), std::fabs(b)));
}
} // namespace Mathf

// RGBA colour with components in 0..1.
struct Color
{
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    static constexpr Color FromHex(unsigned rgb, float alpha = 1.0f)
    {
        return Color{static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
                     static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
                     alpha};
    }
    static Color Lerp(const Color& a, const Color& b, float t)
    {
        t = Mathf::Clamp01(t);
        return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                     a.a + (b.a - a.a) * t};
    }
    constexpr Color WithAlpha(float alpha) const { return Color{r, g, b, alpha}; }
    glm::vec4 ToVec4() const { return glm::vec4(r, g, b, a); }
    bool operator==(const Color&) const = default;
};

} // namespace Engine
