#pragma once

#include "game/Gameplay/SailAnimator.h"

namespace Brelto::Tidewake::Gameplay
{

// The main sail's animator: follows the main sail's setting.
class MainSailAnimator : public SailAnimator
{
public:
    void Initialization() override;
    void Stop() override;
};

} // namespace Brelto::Tidewake::Gameplay
