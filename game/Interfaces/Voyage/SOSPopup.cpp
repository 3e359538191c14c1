/*
 * Shows the rescue confirmation with a price computed from the fuel used so far, and listens for
 * the end of the voyage while it is open. The subscription made in Show is dropped in Hide or when
 * the voyage finishes, whichever comes first.
 */
#include "game/Interfaces/Voyage/SOSPopup.h"

#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Gameplay/LevelFuel.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/VoyageSettlement.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Tools/LocalizationManager.h"

namespace Brelto::Tidewake::Interfaces
{

void SOSPopup::Show()
{
    // A repeated call changes nothing: the price stays as first stated and no second subscription
    // is made.
    if (IsActive())
    {
        return;
    }
    BaseInterfacePopup::Show();
    if (auto* price = m_Price.Get())
    {
        const auto* fuel = Gameplay::LevelFuel::Instance();
        const int rescue = Gameplay::VoyageSettlement::Compute(
                               false, 0.0f, fuel != nullptr ? fuel->FuelUsed() : 0.0f, nullptr)
                               .m_RescuePrice;
        price->m_Text = Engine::Localization::Instance().GetString(
            "SOS_Price", {Tools::LocalizationManager::FormatBigNumber(rescue)});
    }
    m_FinishedSubscription = Gameplay::LevelGameplayData::OnFinished.Subscribe(
        [this](bool)
        {
            m_FinishedSubscription.Reset();
            // Another popup may be the current one by now, and that one must stay open.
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
