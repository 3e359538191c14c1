#pragma once

#include "engine/Core/Event.h"
#include "game/Patterns/SingletonComponent.h"

namespace Brelto::Tidewake::Gameplay
{

// Stand-in for the voyage's boat until boat motion is built: it keeps the distance the voyage reports and
// books the voyage on the boat that sailed it.
class LevelBoat : public Patterns::SingletonComponent<LevelBoat>
{
public:
    void Initialization();

    float TraveledDistance() const { return m_TraveledDistance; }
    int BoatID() const { return m_BoatID; }

private:
    int m_BoatID = -1;
    float m_TraveledDistance = 0.0f;
    Engine::Subscription m_SendValueSubscription;
    Engine::Subscription m_LevelClosedSubscription;
};

} // namespace Brelto::Tidewake::Gameplay
