#pragma once

#include <functional>

namespace Brelto::Tidewake::Interfaces
{

// Asks before a dear purchase, so that a stray tap never spends a voyage's pay or more. Every purchase in
// coins, diamonds or weather tokens goes through Confirm: a price at or over its currency's threshold, or
// one that takes half of the balance or more, opens `PurchaseConfirmationPopup` with the price and what is
// left after; the purchase runs only on its "Buy". Anything cheaper runs at once, as does a price the
// balance cannot pay (the purchase's own refusal says why) and a purchase the tutorial's step on screen
// guides (the step is the explanation). Nothing is recorded or paid before the purchase runs.
class PurchaseConfirmation
{
public:
    enum class Currency
    {
        Coins,
        Diamonds,
        Tokens
    };

    // Above every repair of a part a little worn and every first improvement, below every boat: about the
    // pay of the first voyages. 12 diamonds buy 5,000 coins in the shop, so 10 diamonds ask at about the
    // same worth. A skip of three days or more asks (a token a day, ten held at most).
    static constexpr int COINS_THRESHOLD = 5000;
    static constexpr int DIAMONDS_THRESHOLD = 10;
    static constexpr int TOKENS_THRESHOLD = 3;

    // Whether a purchase of `price` asks first, with `balance` held.
    static bool Asks(Currency currency, int price, int balance);
    // The balance of a currency now.
    static int Balance(Currency currency);
    // Runs `buy` at once or once the player confirms; nothing when the player cancels.
    static void Confirm(Currency currency, int price, std::function<void()> buy);
};

} // namespace Brelto::Tidewake::Interfaces
