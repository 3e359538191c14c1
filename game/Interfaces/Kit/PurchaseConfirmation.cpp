/*
 * Decides whether a purchase runs at once or waits for the player's consent. Confirm reads the
 * current balance, lets Asks judge the price against it, and then either calls the purchase
 * directly or hands it to the popup and opens that.
 */
#include "game/Interfaces/Kit/PurchaseConfirmation.h"

#include "game/Data/Currencies.h"
#include "game/Interfaces/Kit/InterfaceManager.h"
#include "game/Interfaces/Kit/PurchaseConfirmationPopup.h"
#include "game/Tutorial/TutorialManager.h"

namespace Brelto::Tidewake::Interfaces
{

bool PurchaseConfirmation::Asks(Currency currency, int price, int balance)
{
    // A free purchase has nothing to ask about, and one the balance can't cover goes straight to
    // its own refusal.
    if (price <= 0 || balance < price)
    {
        return false;
    }
    // Example in coins: a price of 3000 is under the threshold, but with 6000 held it asks, since
    // 3000 >= 6000 - 3000. With 6001 held it doesn't, since 3000 < 3001.
    const int threshold = currency == Currency::Coins      ? COINS_THRESHOLD
                          : currency == Currency::Diamonds ? DIAMONDS_THRESHOLD
                                                           : TOKENS_THRESHOLD;
    // Half the balance or more, in whole numbers: 2 * price >= balance, without overflow.
    return price >= threshold || price >= balance - price;
}

int PurchaseConfirmation::Balance(Currency currency)
{
    switch (currency)
    {
    case Currency::Coins:
        return Data::Currencies::GetSoftCurrency();
    case Currency::Diamonds:
        return Data::Currencies::GetHardCurrency();
    case Currency::Tokens:
        return Data::Currencies::GetWeatherTokenCurrency();
    }
    return 0;
}

void PurchaseConfirmation::Confirm(Currency currency, int price, std::function<void()> buy)
{
    const auto* tutorial = Tutorial::TutorialManager::Instance();
    // A tutorial that is set aside doesn't count as guiding, so the question shows again
    // meanwhile.
    const bool guided =
        tutorial != nullptr && tutorial->CurrentTutorialType() != nullptr && !tutorial->IsSetAside();
    auto* interfaces = InterfaceManager::Instance();
    auto* popup = interfaces != nullptr ? dynamic_cast<PurchaseConfirmationPopup*>(
                                              interfaces->GetPopup(Data::PopupType::PurchaseConfirmation))
                                        : nullptr;
    // Without a popup to ask with, the purchase still runs rather than getting lost.
    if (guided || popup == nullptr || !Asks(currency, price, Balance(currency)))
    {
        buy();
        return;
    }
    if (popup->IsAsking())
    {
        // A second press while the question shows: the first one stands.
        return;
    }
    // The popup takes over the purchase and fills in its text before it opens, so it never opens
    // on an earlier question.
    popup->Ask(currency, price, std::move(buy));
    interfaces->OpenPopup(Data::PopupType::PurchaseConfirmation);
}

} // namespace Brelto::Tidewake::Interfaces
