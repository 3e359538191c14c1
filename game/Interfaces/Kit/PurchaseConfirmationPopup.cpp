/*
 * Holds one pending purchase as a callback, together with the currency and price needed to word
 * the question. Ask stores them, Accept closes the popup and runs the callback, and Decline or
 * Hide drops it. A non-empty callback is what marks a question as open, so every way out has to
 * clear it.
 */
#include "game/Interfaces/Kit/PurchaseConfirmationPopup.h"

#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Tools/LocalizationManager.h"

#include <utility>

namespace Brelto::Tidewake::Interfaces
{

namespace
{
// Writes the number followed by an inline sprite tag, so the currency shows as an icon within the
// sentence.
std::string Amount(PurchaseConfirmation::Currency currency, int amount)
{
    const char* sprite = currency == PurchaseConfirmation::Currency::Coins      ? "Coin"
                         : currency == PurchaseConfirmation::Currency::Diamonds ? "Diamond"
                                                                                : "SkipCoin";
    return Tools::LocalizationManager::FormatBigNumber(amount) + " <sprite name=\"" + sprite + "\">";
}
} // namespace

std::string PurchaseConfirmationPopup::Question(PurchaseConfirmation::Currency currency, int price,
                                                int balance)
{
    // The text takes two values in this order: the price, then what remains. A price of 6000 with
    // 10000 held gives 6000 and 4000.
    return Engine::Localization::Instance().GetString(
        "PurchaseConfirmation_Text", {Amount(currency, price), Amount(currency, balance - price)});
}

void PurchaseConfirmationPopup::Ask(PurchaseConfirmation::Currency currency, int price,
                                    std::function<void()> buy)
{
    m_Currency = currency;
    m_Price = price;
    m_Buy = std::move(buy);
    Relocalize();
}

void PurchaseConfirmationPopup::Relocalize()
{
    if (auto* text = m_Text.Get())
    {
        // The balance is read anew here, so a change of language while the question shows also
        // refreshes the amount left.
        text->m_Text = Question(m_Currency, m_Price, PurchaseConfirmation::Balance(m_Currency));
    }
}

void PurchaseConfirmationPopup::Accept()
{
    // After a first press the callback is empty, so a second one does nothing.
    if (!m_IsActive || !m_Buy)
    {
        return;
    }
    // The callback is moved out before closing because Hide clears the member; left there, the
    // purchase would be lost before it could run.
    std::function<void()> buy = std::exchange(m_Buy, nullptr);
    // The current popup is closed only if it is this one, so that another popup in front stays
    // open.
    if (auto* interfaces = InterfaceManager::Instance();
        interfaces != nullptr && interfaces->CurrentPopupType() == Data::PopupType::PurchaseConfirmation)
    {
        interfaces->CloseCurrentPopup();
    }
    buy();
}

void PurchaseConfirmationPopup::Decline()
{
    m_Buy = nullptr;
    if (auto* interfaces = InterfaceManager::Instance();
        interfaces != nullptr && interfaces->CurrentPopupType() == Data::PopupType::PurchaseConfirmation)
    {
        interfaces->CloseCurrentPopup();
    }
}

void PurchaseConfirmationPopup::Hide()
{
    // Closed any other way (a change of screen resets the popups): nothing is bought.
    m_Buy = nullptr;
    BaseInterfacePopup::Hide();
}

} // namespace Brelto::Tidewake::Interfaces
