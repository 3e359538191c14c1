#pragma once

#include "engine/Core/Event.h"

namespace Brelto::Tidewake::Interfaces
{

// Stand-in for the distress popup's confirmation button until it is built: the player calls for rescue.
class SOSYesButton
{
public:
    static inline Engine::Event<> OnButtonClicked;
};

} // namespace Brelto::Tidewake::Interfaces
