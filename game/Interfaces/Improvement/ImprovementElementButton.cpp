/*
 * Plays the click feedback, then raises the event shared by all nodes' buttons with this one's id.
 */
#include "game/Interfaces/Improvement/ImprovementElementButton.h"

namespace Brelto::Tidewake::Interfaces
{

void ImprovementElementButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke(m_ID);
}

} // namespace Brelto::Tidewake::Interfaces
