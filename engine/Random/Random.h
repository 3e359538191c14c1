#pragma once

#include <cstdint>

namespace Engine
{

// The one global pseudo-random generator (xorshift128). Re-seeding with the same 32-bit value replays the
// same sequence, which the game uses for draws that must be reproducible (a day's wind, a mission set).
class Random
{
public:
    struct State
    {
        std::uint32_t m_X, m_Y, m_Z, m_W;
    };

    static void InitState(std::uint32_t seed);
    static State GetState() { return s_State; }
    static void SetState(const State& state) { s_State = state; }

    static std::uint32_t NextUInt();
    // Uniform in [0, 1].
    static float Value();
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty. Bounds given in
    // the other order are swapped.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);

private:
    static State s_State;
};

} // namespace Engine
