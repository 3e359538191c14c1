/*
 * Passes a press on to the confirmation popup as a refusal, after the usual press feedback.
 * Without an interface manager, or when the registered popup is of another type, only the feedback
 * happens.
 */
#include "game/Interfaces/Kit/PurchaseConfirmNoButton.h"

#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Kit/PurchaseConfirmationPopup.h"

namespace Brelto::Tidewake::Interfaces
{

void PurchaseConfirmNoButton::ButtonClicked()
{
    PlayFeedback();
    auto* interfaces = InterfaceManager::Instance();
    if (auto* popup = interfaces != nullptr ? dynamic_cast<PurchaseConfirmationPopup*>(
                                                  interfaces->GetPopup(Data::PopupType::PurchaseConfirmation))
                                            : nullptr)
    {
        popup->Decline();
    }
}

} // namespace Brelto::Tidewake::Interfaces
