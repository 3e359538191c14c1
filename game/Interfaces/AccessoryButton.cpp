/*
 * Plays the feedback, then passes itself to the event's listeners.
 */
#include "game/Interfaces/AccessoryButton.h"

namespace Brelto::Tidewake::Interfaces
{

void AccessoryButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke(this);
}

} // namespace Brelto::Tidewake::Interfaces
