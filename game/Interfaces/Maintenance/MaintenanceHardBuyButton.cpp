/*
 * Answers a press with the button's feedback, then tells the listeners which row was pressed.
 */
#include "game/Interfaces/Maintenance/MaintenanceHardBuyButton.h"

namespace Brelto::Tidewake::Interfaces
{

void MaintenanceHardBuyButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke(m_ID);
}

} // namespace Brelto::Tidewake::Interfaces
