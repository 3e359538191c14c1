#include "game/Tools/AnalyticsManager.h"

#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"

namespace Brelto::Tidewake::Tools
{

void AnalyticsManager::ManageAnalytics(bool isActive, bool save)
{
    m_IsCollecting = isActive;
    if (!save)
    {
        return;
    }
    if (auto* saveManager = Data::SaveManager::Instance();
        saveManager != nullptr && saveManager->_SavePlayerManager())
    {
        saveManager->_SavePlayerManager()->SetAnalytics(isActive);
    }
}

} // namespace Brelto::Tidewake::Tools
