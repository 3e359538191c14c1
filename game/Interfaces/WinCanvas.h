#pragma once

#include "game/Interfaces/ConditionCanvas.h"

namespace Brelto::Tidewake::Interfaces
{

// The voyage reached its harbour.
class WinCanvas : public ConditionCanvas
{
protected:
    Data::AudioID Sound() const override { return Data::AudioID::Win; }
};

} // namespace Brelto::Tidewake::Interfaces
