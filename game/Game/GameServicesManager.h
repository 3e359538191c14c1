#pragma once

#include "game/Patterns/SingletonComponent.h"

namespace Brelto::Tidewake::Game
{

// Starts the online services once, without waiting for them; nothing depends on the outcome.
class GameServicesManager : public Patterns::SingletonComponent<GameServicesManager>
{
public:
    static constexpr const char* ENVIRONMENT = "production";

    void Initialization();
};

} // namespace Brelto::Tidewake::Game
