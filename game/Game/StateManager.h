/*
 * Keeps one current state value and publishes each assignment through an event, so listeners can
 * react without polling; the GoTo methods all go through ChangeState.
 */
#pragma once

#include "engine/Core/Event.h"
#include "game/Data/Enumerations.h"
#include "game/Patterns/SingletonComponent.h"

namespace Brelto::Tidewake::Game
{

// Holds the game state and announces every assignment, even one that repeats the current state.
class StateManager : public Patterns::SingletonComponent<StateManager>
{
public:
    Engine::Event<Data::StateType> OnStateChanged;

    Data::StateType CurrentStateType() const { return m_CurrentStateType; }

    void ChangeState(Data::StateType stateType)
    {
        // Stored before the event goes out, so a subscriber that reads CurrentStateType inside its
        // handler already sees the new state.
        m_CurrentStateType = stateType;
        if (OnStateChanged.HasSubscribers())
        {
            OnStateChanged.Invoke(stateType);
        }
    }

    void GoToLoading() { ChangeState(Data::StateType::Loading); }
    void GoToHangar() { ChangeState(Data::StateType::Hangar); }
    void GoToWorld() { ChangeState(Data::StateType::World); }
    void GoToLevel() { ChangeState(Data::StateType::Level); }

private:
    Data::StateType m_CurrentStateType = Data::StateType::Null;
};

} // namespace Brelto::Tidewake::Game
