#pragma once

#include "game/Interfaces/ConditionCanvas.h"

namespace Brelto::Tidewake::Interfaces
{

// The voyage ended with a rescue.
class LoseCanvas : public ConditionCanvas
{
protected:
    Data::AudioID Sound() const override { return Data::AudioID::Lose; }
};

} // namespace Brelto::Tidewake::Interfaces
