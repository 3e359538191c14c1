/*
 * Keeps one global generator state, seeded from the clock at startup and replaced through
 * InitState. NextUInt advances it, and Value and both Range overloads draw through NextUInt, so
 * after a re-seed the order and number of calls decide what each caller gets. Nothing here locks
 * the state.
 */
#include "engine/Random/Random.h"

#include <chrono>

namespace Engine
{

namespace
{
Random::State StateFromSeed(std::uint32_t seed)
{
    // The four state words come from a small multiplicative generator so that nearby seeds give unrelated
    // sequences; the state can never be all zero.
    Random::State state{};
    std::uint32_t value = seed;
    auto next = [&value]()
    {
        value = 1812433253u * (value ^ (value >> 30)) + 1u;
        return value;
    };
    state.m_X = seed;
    state.m_Y = next();
    state.m_Z = next();
    state.m_W = next();
    if ((state.m_X | state.m_Y | state.m_Z | state.m_W) == 0u)
    {
        state.m_W = 0x9E3779B9u;
    }
    return state;
}

std::uint32_t ClockSeed()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ticks) ^
                                      (static_cast<std::uint64_t>(ticks) >> 32));
}
} // namespace

Random::State Random::s_State = StateFromSeed(ClockSeed());

void Random::InitState(std::uint32_t seed)
{
    s_State = StateFromSeed(seed);
}

// An all-zero state would return 0 forever, so SetState must not be given one.
std::uint32_t Random::NextUInt()
{
    std::uint32_t t = s_State.m_X ^ (s_State.m_X << 11);
    s_State.m_X = s_State.m_Y;
    s_State.m_Y = s_State.m_Z;
    s_State.m_Z = s_State.m_W;
    s_State.m_W = s_State.m_W ^ (s_State.m_W >> 19) ^ t ^ (t >> 8);
    return s_State.m_W;
}

float Random::Value()
{
    // Keeps 23 bits, which a float holds exactly; when all of them are set the result is exactly
    // 1.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

int Random::Range(int minInclusive, int maxExclusive)
{
    // Equal bounds return without a draw, so the sequence does not move.
    if (minInclusive == maxExclusive)
    {
        return minInclusive;
    }
    if (minInclusive > maxExclusive)
    {
        const int swapped = minInclusive;
        minInclusive = maxExclusive;
        maxExclusive = swapped;
    }
    // Widened to 64 bits because the span can exceed an int. Range(5, 2) becomes [2, 5) with span
    // 3; a draw of 7 gives offset 1 and result 3.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    const std::uint64_t offset = NextUInt() % span;
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(offset));
}

float Random::Range(float minInclusive, float maxInclusive)
{
    const float t = Value();
    return minInclusive + (maxInclusive - minInclusive) * t;
}

} // namespace Engine
