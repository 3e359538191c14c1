#pragma once

#include "engine/Core/Event.h"
#include "game/Elements/EngineElementScriptableObject.h"

namespace Brelto::Tidewake::Interfaces
{

// Stand-in for an engine control of the action panel until it is built: only the event the voyage
// listens to.
class EngineElement
{
public:
    // (engine, fuel consumption per in-game hour, knots); both 0 while the engine is stopped.
    static inline Engine::Event<const Elements::EngineElementScriptableObject*, float, float> OnSendValues;
};

} // namespace Brelto::Tidewake::Interfaces
