#pragma once

#include "engine/Core/Event.h"
#include "game/Patterns/SingletonComponent.h"

namespace Brelto::Tidewake::Gameplay
{

// Pays a mission's rewards when its voyage is won, once: the mission launched is remembered as owed, a win
// pays it and marks it won, and a won mission cannot be launched again.
class MissionReward : public Patterns::SingletonComponent<MissionReward>
{
public:
    // The mission at this position of the offered list has been launched.
    void Launched(int missionIndex) { m_OwedIndex = missionIndex; }
    // Pays the owed mission's rewards if `win`; returns whether anything was paid.
    bool Pay(bool win);

    int OwedIndex() const { return m_OwedIndex; }

protected:
    void WakeUp() override;
    void TearDown() override;

private:
    int m_OwedIndex = -1;
    Engine::Subscription m_SendValueSubscription;
};

} // namespace Brelto::Tidewake::Gameplay
