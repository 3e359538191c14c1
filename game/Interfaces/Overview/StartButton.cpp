/*
 * Plays the press feedback, then has the game manager, when there is one, go to the level.
 */
#include "game/Interfaces/Overview/StartButton.h"

#include "game/Game/GameManager.h"

namespace Brelto::Tidewake::Interfaces
{

void StartButton::ButtonClicked()
{
    PlayFeedback();
    if (auto* game = Game::GameManager::Instance())
    {
        game->GoToLevel();
    }
}

} // namespace Brelto::Tidewake::Interfaces
