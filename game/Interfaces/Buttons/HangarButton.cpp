/*
 * Plays the click feedback, then asks the game manager, when there is one, for the hangar.
 */
#include "game/Interfaces/Buttons/HangarButton.h"

#include "game/Game/GameManager.h"

namespace Brelto::Tidewake::Interfaces
{

void HangarButton::ButtonClicked()
{
    PlayFeedback();
    if (auto* game = Game::GameManager::Instance())
    {
        game->GoToHangar();
    }
}

} // namespace Brelto::Tidewake::Interfaces
