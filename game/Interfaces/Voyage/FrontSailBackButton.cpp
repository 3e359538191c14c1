/*
 * Plays the press feedback, then raises an event that carries no argument.
 */
#include "game/Interfaces/Voyage/FrontSailBackButton.h"

namespace Brelto::Tidewake::Interfaces
{

void FrontSailBackButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
