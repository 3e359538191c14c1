#pragma once

#include "game/Data/Enumerations.h"

namespace Brelto::Tidewake::Game
{

// The rule the control, camera and gameplay managers follow when the game state changes: Loading and Null
// park the manager (nothing is stopped), any other state switches it once.
class StateSwitch
{
public:
    // Updates the manager's state; true when the manager must now switch to it.
    static bool Apply(Data::StateType& managerState, Data::StateType requested)
    {
        if (requested == Data::StateType::Loading || requested == Data::StateType::Null)
        {
            managerState = Data::StateType::Null;
            return false;
        }
        if (requested == managerState)
        {
            return false;
        }
        managerState = requested;
        return true;
    }
};

} // namespace Brelto::Tidewake::Game
