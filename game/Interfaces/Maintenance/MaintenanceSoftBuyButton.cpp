/*
 * Answers a press with the button's feedback, then raises the click with m_ID.
 */
#include "game/Interfaces/Maintenance/MaintenanceSoftBuyButton.h"

namespace Brelto::Tidewake::Interfaces
{

void MaintenanceSoftBuyButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke(m_ID);
}

} // namespace Brelto::Tidewake::Interfaces
