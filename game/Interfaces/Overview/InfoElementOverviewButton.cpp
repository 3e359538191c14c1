/*
 * Plays the button feedback, then sends the card's block and element id.
 */
#include "game/Interfaces/Overview/InfoElementOverviewButton.h"

namespace Brelto::Tidewake::Interfaces
{

void InfoElementOverviewButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke(m_OverviewElements, m_ID);
}

} // namespace Brelto::Tidewake::Interfaces
