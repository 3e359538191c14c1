#pragma once

#include "game/Patterns/SingletonComponent.h"

namespace Brelto::Tidewake::Game
{

// Stand-in until this manager is built: it keeps the operations its callers use.
class GameServicesManager : public Patterns::SingletonComponent<GameServicesManager>
{
public:
    void Initialization() {}
};

} // namespace Brelto::Tidewake::Game
