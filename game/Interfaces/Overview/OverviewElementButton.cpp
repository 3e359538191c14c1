/*
 * Passes a click on, after the button feedback, with the block and slot index that the card's
 * Initialization stored.
 */
#include "game/Interfaces/Overview/OverviewElementButton.h"

namespace Brelto::Tidewake::Interfaces
{

void OverviewElementButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke(m_OverviewElements, m_Index);
}

} // namespace Brelto::Tidewake::Interfaces
