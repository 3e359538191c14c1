#pragma once

#include "engine/Core/Event.h"
#include "game/Cameras/LevelCameraData.h"
#include "game/Gameplay/LevelAnimation.h"

namespace Brelto::Tidewake::Gameplay
{

// The camera move at the voyage's departure: from the harbour view round to the boat's stern, where the
// camera then keeps to the chase quarter the voyage asks for.
class LevelStartAnimation : public LevelAnimation
{
public:
    Engine::Event<> OnAnimationFinished;

    void Stop() override
    {
        if (Cameras::LevelCameraData* camera = m_LevelCameraData.Get())
        {
            camera->Chase(true);
        }
        OnAnimationFinished.Invoke();
    }
};

} // namespace Brelto::Tidewake::Gameplay
