/*
 * Plays the press feedback, then announces the slot through the static event.
 */
#include "game/Interfaces/Customization/ElementButton.h"

namespace Brelto::Tidewake::Interfaces
{

void ElementButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke(m_ID);
}

} // namespace Brelto::Tidewake::Interfaces
