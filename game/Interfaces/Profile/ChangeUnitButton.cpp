/*
 * Gives the press feedback first, then tells the subscribers of the event.
 */
#include "game/Interfaces/Profile/ChangeUnitButton.h"

namespace Brelto::Tidewake::Interfaces
{

void ChangeUnitButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke();
}

} // namespace Brelto::Tidewake::Interfaces
