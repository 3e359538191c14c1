#pragma once

#include "engine/Core/Component.h"
#include "game/Data/Enumerations.h"

namespace Brelto::Tidewake::Game
{

// The gameplay of one state (hangar, world, voyage), started and stopped by the gameplay manager.
class BaseGameplayData : public Engine::Component
{
public:
    Data::StateType StateType() const { return m_StateType; }

    virtual void Initialization() = 0;
    virtual void Stop() = 0;
    virtual void UpdateGameplay() = 0;

protected:
    explicit BaseGameplayData(Data::StateType stateType = Data::StateType::Hangar) : m_StateType(stateType) {}
    Data::StateType m_StateType;
};

} // namespace Brelto::Tidewake::Game
