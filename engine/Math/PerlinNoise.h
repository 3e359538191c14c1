#pragma once

namespace Engine
{

// Smooth 2D gradient noise valued in [0, 1], the same for the same input on every run and platform. The
// lattice repeats every 256 units. Used for the sea's waves.
class PerlinNoise
{
public:
    static float Sample(float x, float y);
};

} // namespace Engine
