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
    while (elapsed < duration)
    {
        const float remaining = std::clamp(1.0f - m_MoveCurve.Evaluate(elapsed / duration), 0.0f, 1.0f);
        GetTransform().m_LocalPosition = glm::vec3(
            0.0f, 0.0f, m_TargetPositionZ + remaining * (m_FinalTargetPositionZ - m_TargetPositionZ));
        co_await Engine::NextFrame{};
        elapsed += VoyageClock::Step();
    }
    GetTransform().m_LocalPosition = glm::vec3(0.0f, 0.0f, m_FinalTargetPositionZ);
    m_Mooring.Clear();
}

} // namespace Brelto::Tidewake::Gameplay
