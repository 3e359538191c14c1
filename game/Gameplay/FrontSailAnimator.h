#pragma once

#include "game/Gameplay/SailAnimator.h"

namespace Brelto::Tidewake::Gameplay
{

// The front sails's animator: follows the main sail's setting.
class FrontSailAnimator : public SailAnimator
{
public:
    void Initialization() override;
    void Stop() override;
};

} // namespace Brelto::Tidewake::Gameplay
