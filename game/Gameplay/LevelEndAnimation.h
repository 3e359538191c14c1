#pragma once

#include "engine/Core/Event.h"
#include "game/Gameplay/LevelAnimation.h"

namespace Brelto::Tidewake::Gameplay
{

// The camera move at the voyage's arrival: round to the harbour side, closer in.
class LevelEndAnimation : public LevelAnimation
{
public:
    Engine::Event<> OnAnimationFinished;

    void Stop() override { OnAnimationFinished.Invoke(); }
};

} // namespace Brelto::Tidewake::Gameplay
