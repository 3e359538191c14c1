/*
 * Sends the block, slot and new ID to the event's subscribers first, and only then asks for the
 * popup to close.
 */
#include "game/Interfaces/Overview/OverviewPopupElementButton.h"

#include "game/Interfaces/Kit/InterfaceManager.h"

namespace Brelto::Tidewake::Interfaces
{

void OverviewPopupElementButton::ButtonClicked()
{
    PlayFeedback();
    OnButtonClicked.Invoke(m_OverviewElements, m_Index, m_NewID);
    if (auto* interfaces = InterfaceManager::Instance())
    {
        interfaces->CloseCurrentPopup();
    }
}

} // namespace Brelto::Tidewake::Interfaces
