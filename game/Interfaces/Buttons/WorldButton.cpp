/*
 * Plays the click feedback, then asks the game manager, when there is one, for the world.
 */
#include "game/Interfaces/Buttons/WorldButton.h"

#include "game/Game/GameManager.h"

namespace Brelto::Tidewake::Interfaces
{

void WorldButton::ButtonClicked()
{
    PlayFeedback();
    if (auto* game = Game::GameManager::Instance())
    {
        game->GoToWorld();
    }
}

} // namespace Brelto::Tidewake::Interfaces
