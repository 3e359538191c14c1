#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "game/Tools/BaseAnimation.h"

#include <vector>

namespace Brelto::Tidewake::Tools
{

// Plays a group of animations together, always forwards (a transition, a panel's entrance).
class AnimationController : public Engine::Component
{
public:
    std::vector<Engine::Ref<BaseAnimation>> m_BaseAnimations;

    void Initialization(bool withAnimation);
    void Stop();
};

} // namespace Brelto::Tidewake::Tools
