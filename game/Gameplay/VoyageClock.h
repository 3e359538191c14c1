#pragma once

namespace Brelto::Tidewake::Gameplay
{

// The time step the voyage scene animates by. A frame after a long pause (the phone locked, the game in
// the background) may carry up to a third of a second; the waves, the boat's sails and the camera moves
// take at most MAX_STEP of it, so they never jump.
class VoyageClock
{
public:
    static constexpr float MAX_STEP = 1.0f / 20.0f;

    // This frame's step: the frame delta, at most MAX_STEP.
    static float Step();
};

} // namespace Brelto::Tidewake::Gameplay
