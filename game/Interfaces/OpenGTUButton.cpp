/*
 * Plays the button feedback, then raises the click event.
 */
#include "game/Interfaces/OpenGTUButton.h"

namespace Brelto::Tidewake::Interfaces
{

void OpenGTUButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
