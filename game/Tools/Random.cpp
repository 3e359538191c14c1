/*
 * Draws integers and floats from the engine's generator, with an optional seed that applies to a
 * single draw.
 */
#include "game/Tools/Random.h"

#include "engine/Random/Random.h"

namespace Brelto::Tidewake::Tools
{

namespace
{
template <typename Draw> auto WithSeed(std::optional<std::uint32_t> seed, Draw draw)
{
    if (!seed)
    {
        return draw();
    }
    // Saved before InitState overwrites it and put back after the draw, so the next unseeded draw
    // continues as if this one had not happened.
    const Engine::Random::State saved = Engine::Random::GetState();
    Engine::Random::InitState(*seed);
    const auto result = draw();
    Engine::Random::SetState(saved);
    return result;
}
} // namespace

int Random::Range(int minInclusive, int maxExclusive, std::optional<std::uint32_t> seed)
{
    return WithSeed(seed, [=] { return Engine::Random::Range(minInclusive, maxExclusive); });
}

float Random::Range(float minInclusive, float maxInclusive, std::optional<std::uint32_t> seed)
{
    return WithSeed(seed, [=] { return Engine::Random::Range(minInclusive, maxInclusive); });
}

} // namespace Brelto::Tidewake::Tools
