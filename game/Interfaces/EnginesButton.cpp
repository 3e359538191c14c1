/*
 * Plays the click feedback, then announces this button as the sender.
 */
#include "game/Interfaces/EnginesButton.h"

namespace Brelto::Tidewake::Interfaces
{

void EnginesButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke(this);
}

} // namespace Brelto::Tidewake::Interfaces
