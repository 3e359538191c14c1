#include "game/Interfaces/Voyage/SOSPopup.h"

#include "game/Gameplay/LevelGameplayData.h"
#include "game/Interfaces/Kit/InterfaceManager.h"

namespace Brelto::Tidewake::Interfaces
{

void SOSPopup::Show()
{
    if (IsActive())
    {
        return;
    }
    BaseInterfacePopup::Show();
    m_FinishedSubscription = Gameplay::LevelGameplayData::OnFinished.Subscribe(
        [this](bool)
        {
            m_FinishedSubscription.Reset();
            if (auto* interfaces = InterfaceManager::Instance();
                interfaces != nullptr && interfaces->CurrentPopupType() == Data::PopupType::SOS)
            {
                interfaces->CloseCurrentPopup();
            }
        },
        this);
}

void SOSPopup::Hide()
{
    m_FinishedSubscription.Reset();
    BaseInterfacePopup::Hide();
}

} // namespace Brelto::Tidewake::Interfaces
