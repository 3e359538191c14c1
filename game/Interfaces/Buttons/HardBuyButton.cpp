/*
 * Plays the click feedback, then raises an event without arguments.
 */
#include "game/Interfaces/Buttons/HardBuyButton.h"

namespace Brelto::Tidewake::Interfaces
{

void HardBuyButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
