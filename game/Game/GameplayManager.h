#pragma once

#include "engine/Core/Ref.h"
#include "game/Data/Enumerations.h"
#include "game/Patterns/SingletonComponent.h"

#include <vector>

namespace Brelto::Tidewake::Game
{

class BaseGameplayData;

// Runs the gameplay data object of the current state.
class GameplayManager : public Patterns::SingletonComponent<GameplayManager>
{
public:
    void SetGameplayData(const std::vector<BaseGameplayData*>& gameplayData);

    // Loading and Null park the manager; another state switches to its gameplay data once.
    void Initialization(Data::StateType stateType);
    void UpdateGameplay();
    void SetCurrentGameplay();
    // The first object declaring the state, or the first object when none does (nothing when empty).
    BaseGameplayData* GetGameplayData(Data::StateType controlType) const;

    Data::StateType StateType() const { return m_StateType; }
    BaseGameplayData* CurrentGameplay() const { return m_CurrentGameplay.Get(); }

private:
    std::vector<Engine::Ref<BaseGameplayData>> m_GameplayData;
    Data::StateType m_StateType = Data::StateType::Null;
    Engine::Ref<BaseGameplayData> m_CurrentGameplay;
};

} // namespace Brelto::Tidewake::Game
