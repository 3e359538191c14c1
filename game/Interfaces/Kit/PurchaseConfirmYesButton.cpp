/*
 * Passes a press on to the confirmation popup as a consent, after the usual press feedback. The
 * popup holds the purchase itself, so this button knows neither the price nor the currency.
 */
#include "game/Interfaces/Kit/PurchaseConfirmYesButton.h"

#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Kit/PurchaseConfirmationPopup.h"

namespace Brelto::Tidewake::Interfaces
{

void PurchaseConfirmYesButton::ButtonClicked()
{
    PlayFeedback();
    auto* interfaces = InterfaceManager::Instance();
    if (auto* popup = interfaces != nullptr ? dynamic_cast<PurchaseConfirmationPopup*>(
                                                  interfaces->GetPopup(Data::PopupType::PurchaseConfirmation))
                                            : nullptr)
    {
        popup->Accept();
    }
}

} // namespace Brelto::Tidewake::Interfaces
