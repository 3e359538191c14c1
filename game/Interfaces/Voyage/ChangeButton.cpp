/*
 * Plays the press feedback, then raises the shared click event.
 */
#include "game/Interfaces/Voyage/ChangeButton.h"

namespace Brelto::Tidewake::Interfaces
{

void ChangeButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
