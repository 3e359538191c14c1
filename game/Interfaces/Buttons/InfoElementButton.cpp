/*
 * Plays the click feedback, then raises an event carrying the button's ID.
 */
#include "game/Interfaces/Buttons/InfoElementButton.h"

namespace Brelto::Tidewake::Interfaces
{

void InfoElementButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke(m_ID);
}

} // namespace Brelto::Tidewake::Interfaces
