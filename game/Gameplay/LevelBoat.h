#pragma once

#include "engine/Core/Event.h"
#include "game/Patterns/SingletonComponent.h"

namespace Brelto::Tidewake::Gameplay
{

// Stand-in for the voyage's boat until boat motion is built: it keeps the distance the voyage reports.
class LevelBoat : public Patterns::SingletonComponent<LevelBoat>
{
public:
    void Initialization();

    float TraveledDistance() const { return m_TraveledDistance; }

private:
    float m_TraveledDistance = 0.0f;
    Engine::Subscription m_SendValueSubscription;
    Engine::Subscription m_LevelClosedSubscription;
};

} // namespace Brelto::Tidewake::Gameplay
