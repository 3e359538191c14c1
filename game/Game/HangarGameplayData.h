#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "game/Game/BaseGameplayData.h"

namespace Brelto::Tidewake::Boats
{
class BoatSelector;
}

namespace Engine
{
class GameObject;
}

namespace Brelto::Tidewake::Game
{

// The hangar's gameplay: a drag on the game area slides the boat row. The harbour's scenery (its water and
// far shore) is shown only while the hangar is, so that it costs nothing a frame elsewhere.
class HangarGameplayData : public BaseGameplayData
{
public:
    HangarGameplayData() : BaseGameplayData(Data::StateType::Hangar) {}

    Engine::Ref<Engine::GameObject> m_Scenery;

    void Initialization() override;
    void Stop() override;
    void UpdateGameplay() override;

    void ControlManager_OnGameDown();
    void ControlManager_OnGameUp();

    bool CanMove() const { return m_CanMove; }

private:
    Engine::Ref<Boats::BoatSelector> m_BoatSelector;
    bool m_CanMove = false;
    Engine::Subscription m_GameDownSubscription;
    Engine::Subscription m_GameUpSubscription;
};

} // namespace Brelto::Tidewake::Game
