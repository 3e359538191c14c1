#pragma once

#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Kit/PurchaseConfirmationPopup.h"

namespace TestSupport
{

// The question a dear price asks before it is paid (PurchaseConfirmationPopup), or null when none asks.
inline Brelto::Tidewake::Interfaces::PurchaseConfirmationPopup* PurchaseQuestion()
{
    using namespace Brelto::Tidewake;
    auto* interfaces = Interfaces::InterfaceManager::Instance();
    auto* popup = interfaces != nullptr ? dynamic_cast<Interfaces::PurchaseConfirmationPopup*>(
                                              interfaces->GetPopup(Data::PopupType::PurchaseConfirmation))
                                        : nullptr;
    return popup != nullptr && popup->IsAsking() ? popup : nullptr;
}

// Answers the question asked ("Buy" when `yes`); false when none was asked.
inline bool AnswerPurchaseQuestion(bool yes = true)
{
    auto* popup = PurchaseQuestion();
    if (popup == nullptr)
    {
        return false;
    }
    if (yes)
    {
        popup->Accept();
    }
    else
    {
        popup->Decline();
    }
    return true;
}

} // namespace TestSupport
