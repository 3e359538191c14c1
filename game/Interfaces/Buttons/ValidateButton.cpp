/*
 * Plays the click feedback, then raises an event without arguments.
 */
#include "game/Interfaces/Buttons/ValidateButton.h"

namespace Brelto::Tidewake::Interfaces
{

void ValidateButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
