/*
 * Clamps the engine's frame delta to between 0 and MAX_STEP: 0.3 s becomes 0.05 s.
 */
#include "game/Gameplay/VoyageClock.h"

#include "engine/Time/Time.h"

#include <algorithm>

namespace Brelto::Tidewake::Gameplay
{

float VoyageClock::Step()
{
    return std::clamp(Engine::Time::DeltaTime(), 0.0f, MAX_STEP);
}

} // namespace Brelto::Tidewake::Gameplay
