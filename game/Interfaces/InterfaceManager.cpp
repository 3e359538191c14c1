/*
 * Maps a game state to its screen type, stores it and passes the state on to the game manager.
 * States without a screen, and repeats of the current screen, stop before that step.
 */
#include "game/Interfaces/InterfaceManager.h"

#include "game/Game/GameManager.h"

namespace Brelto::Tidewake::Interfaces
{

void InterfaceManager::Initialization(Data::StateType stateType)
{
    // Counted before either early return: two Hangar calls in a row add 2 here but notify the game
    // manager once.
    ++m_PopupStackResets;
    Data::CanvasType canvas = Data::CanvasType::Null;
    switch (stateType)
    {
    case Data::StateType::Hangar:
        canvas = Data::CanvasType::Hangar;
        break;
    case Data::StateType::World:
        canvas = Data::CanvasType::World;
        break;
    case Data::StateType::Level:
        canvas = Data::CanvasType::Level;
        break;
    case Data::StateType::Loading:
        canvas = Data::CanvasType::Loading;
        break;
    default:
        return;
    }
    if (canvas == m_CurrentCanvasType)
    {
        return;
    }
    m_CurrentCanvasType = canvas;
    if (auto* game = Game::GameManager::Instance())
    {
        game->StateChanged(stateType);
    }
}

} // namespace Brelto::Tidewake::Interfaces
