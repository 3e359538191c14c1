#pragma once

#include <cstdint>
#include <optional>

namespace Brelto::Tidewake::Tools
{

// Draws of the game. A draw with a seed is a pure function of its seed and bounds (the same day always
// gets the same wind); it leaves the shared generator where it was, so it never disturbs other draws.
// A draw without a seed continues the shared generator, which is seeded once from the clock.
class Random
{
public:
    static int Range(int minInclusive, int maxExclusive, std::optional<std::uint32_t> seed = std::nullopt);
    static float Range(float minInclusive, float maxInclusive,
                       std::optional<std::uint32_t> seed = std::nullopt);
};

} // namespace Brelto::Tidewake::Tools
