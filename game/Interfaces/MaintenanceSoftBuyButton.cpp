/*
 * Plays the tap feedback, then sends the button's id to the subscribers.
 */
#include "game/Interfaces/MaintenanceSoftBuyButton.h"

namespace Brelto::Tidewake::Interfaces
{

void MaintenanceSoftBuyButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke(m_ID);
}

} // namespace Brelto::Tidewake::Interfaces
