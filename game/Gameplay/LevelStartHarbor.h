#pragma once

#include "game/Gameplay/LevelHarbor.h"

namespace Brelto::Tidewake::Gameplay
{

// The departure harbour, sliding away astern as the voyage begins.
class LevelStartHarbor : public LevelHarbor
{
};

} // namespace Brelto::Tidewake::Gameplay
