/*
 * Plays the click feedback, then raises an event without arguments.
 */
#include "game/Interfaces/Customization/AddButton.h"

namespace Brelto::Tidewake::Interfaces
{

void AddButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
