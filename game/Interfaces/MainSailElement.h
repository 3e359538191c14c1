#pragma once

#include "engine/Core/Event.h"

namespace Brelto::Tidewake::Interfaces
{

// Stand-in for the main sail control of the action panel until it is built: only the events the voyage
// listens to. Angles in degrees (-180 to 0), knots of speed contribution.
class MainSailElement
{
public:
    static inline Engine::Event<float> OnMainSailAngleChanged;
    static inline Engine::Event<float> OnMainSailSliderChanged;
    // (active, knots)
    static inline Engine::Event<bool, float> OnSendValues;
};

} // namespace Brelto::Tidewake::Interfaces
