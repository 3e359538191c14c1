/*
 * Plays the click feedback, then raises the event, true for left.
 */
#include "game/Interfaces/Kit/ChangeElementsButton.h"

namespace Brelto::Tidewake::Interfaces
{

void ChangeElementsButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke(m_IsLeft);
}

} // namespace Brelto::Tidewake::Interfaces
