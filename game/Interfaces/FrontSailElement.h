#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Brelto::Tidewake::Interfaces
{

// Stand-in for a front sail slot of the action panel until it is built: only the events the voyage
// listens to. Only one front sail drives the boat at a time, so each message names its sender.
class FrontSailElement : public Engine::Component
{
public:
    static inline Engine::Event<float> OnFrontSailAngleChanged;
    static inline Engine::Event<float> OnFrontSailSliderChanged;
    // (sender, active, knots)
    static inline Engine::Event<FrontSailElement*, bool, float> OnSendValues;
};

} // namespace Brelto::Tidewake::Interfaces
