#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Routine.h"

namespace Brelto::Tidewake::Gameplay
{

// Stand-in for the camera move of the voyage's start until the voyage scene is built: it finishes on its
// first frame.
class LevelStartAnimation : public Engine::Component
{
public:
    Engine::Event<> OnAnimationFinished;

    Engine::Routine CO_StartAnimation()
    {
        OnAnimationFinished.Invoke();
        co_return;
    }
};

} // namespace Brelto::Tidewake::Gameplay
