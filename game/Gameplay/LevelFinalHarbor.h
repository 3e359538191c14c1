#pragma once

#include "engine/Core/Routine.h"
#include "engine/Math/AnimationCurve.h"
#include "game/Gameplay/LevelHarbor.h"

namespace Brelto::Tidewake::Gameplay
{

// The arrival harbour: it comes in from ahead on its bearing as the voyage ends, and at a win it glides up
// to the boat and round to dead ahead until the boat lies at its quay.
class LevelFinalHarbor : public LevelHarbor
{
public:
    float m_FinalMoveDuration = 3.0f;
    float m_FinalTargetPositionZ = 0.0f;
    Engine::AnimationCurve m_MoveCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);

    void Stop() override;
    bool IsMooring() const { return m_Mooring.IsSet(); }

private:
    Engine::Routine CO_Moor();
    Engine::RoutineHandle m_Mooring;
};

} // namespace Brelto::Tidewake::Gameplay
