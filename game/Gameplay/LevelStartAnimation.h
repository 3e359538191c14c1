#pragma once

#include "engine/Core/Event.h"
#include "game/Gameplay/LevelAnimation.h"

namespace Brelto::Tidewake::Gameplay
{

// The camera move at the voyage's departure: from the harbour view round to the boat's stern.
class LevelStartAnimation : public LevelAnimation
{
public:
    Engine::Event<> OnAnimationFinished;

    void Stop() override { OnAnimationFinished.Invoke(); }
};

} // namespace Brelto::Tidewake::Gameplay
