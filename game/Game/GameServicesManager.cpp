/*
 * Passes the online services an environment name and a callback that writes a failed start to the
 * standard log stream, the only place it shows up here.
 */
#include "game/Game/GameServicesManager.h"

#include "engine/Services/OnlineServices.h"

#include <iostream>

namespace Brelto::Tidewake::Game
{

void GameServicesManager::Initialization()
{
    Engine::OnlineServices::Initialize(ENVIRONMENT,
                                       [](const std::string& error)
                                       {
                                           // An empty message is not reported, so a start without
                                           // errors prints nothing.
                                           if (!error.empty())
                                           {
                                               std::clog
                                                   << "tidewake: online services failed to start: " << error
                                                   << "\n";
                                           }
                                       });
}

} // namespace Brelto::Tidewake::Game
