/*
 * Asks the interface manager to go from the overview to the maintenance of its section; without a
 * manager, only the feedback plays.
 */
#include "game/Interfaces/OverviewMaintenanceButton.h"

#include "game/Interfaces/InterfaceManager.h"

namespace Brelto::Tidewake::Interfaces
{

void OverviewMaintenanceButton::ButtonClicked()
{
    PlayFeedback();
    if (auto* interfaces = InterfaceManager::Instance())
    {
        interfaces->OverviewToMaintenance(m_SectionType);
    }
}

} // namespace Brelto::Tidewake::Interfaces
