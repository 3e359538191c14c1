/*
 * Plays the click feedback, then raises an event without arguments for its subscribers.
 */
#include "game/Interfaces/Customization/CloseCustomizationButton.h"

namespace Brelto::Tidewake::Interfaces
{

void CloseCustomizationButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
