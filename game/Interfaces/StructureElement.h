#pragma once

#include "engine/Core/Event.h"
#include "game/Elements/StructureElementScriptableObject.h"

namespace Brelto::Tidewake::Interfaces
{

// Stand-in for a structure control of the action panel until it is built: only the event the voyage
// listens to.
class StructureElement
{
public:
    // (element, fuel consumption per in-game hour, knots)
    static inline Engine::Event<const Elements::StructureElementScriptableObject*, float, float> OnSendValues;
};

} // namespace Brelto::Tidewake::Interfaces
