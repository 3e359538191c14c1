#include "game/Gameplay/LevelFinalHarbor.h"

#include "engine/Core/Transform.h"
#include "game/Gameplay/VoyageClock.h"

#include <algorithm>

namespace Brelto::Tidewake::Gameplay
{

void LevelFinalHarbor::Stop()
{
    StopRoutine(m_Mooring);
    m_Mooring = StartRoutine(CO_Moor());
}

Engine::Routine LevelFinalHarbor::CO_Moor()
{
    float elapsed = 0.0f;
    const float duration = std::max(m_FinalMoveDuration, 1e-4f);
    // From its bearing round to dead ahead as it comes up, so the boat ends between its quays.
    while (elapsed < duration)
    {
        const float done = std::clamp(1.0f - m_MoveCurve.Evaluate(elapsed / duration), 0.0f, 1.0f);
        Place(m_TargetPositionZ + done * (m_FinalTargetPositionZ - m_TargetPositionZ),
              m_Bearing * (1.0f - done));
        co_await Engine::NextFrame{};
        elapsed += VoyageClock::Step();
    }
    Place(m_FinalTargetPositionZ, 0.0f);
    m_Mooring.Clear();
}

} // namespace Brelto::Tidewake::Gameplay
