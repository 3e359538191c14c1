/*
 * Plays the press feedback, then asks the interface manager, when there is one, for the
 * maintenance of m_SectionType.
 */
#include "game/Interfaces/Overview/OverviewMaintenanceButton.h"

#include "game/Interfaces/Kit/InterfaceManager.h"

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
