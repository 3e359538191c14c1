/*
 * Plays the button's feedback, then has the game manager, when there is one, end the level.
 */
#include "game/Interfaces/Voyage/Outcome/FinishButton.h"

#include "game/Game/GameManager.h"

namespace Brelto::Tidewake::Interfaces
{

void FinishButton::ButtonClicked()
{
    PlayFeedback();
    if (auto* game = Game::GameManager::Instance())
    {
        game->EndLevel();
    }
}

} // namespace Brelto::Tidewake::Interfaces
