#pragma once

#include <functional>

namespace Brelto::Tidewake::Interfaces
{

class PurchaseNotice;

// One purchase of the hangar's screens, in coins or in diamonds. A balance too small refuses it with the
// notice and changes nothing. Otherwise what is bought is recorded first and the price taken after, so that
// a game killed in between never keeps a payment for nothing; then the purchase sound plays.
class Purchase
{
public:
    static bool Make(bool hard, int price, PurchaseNotice* notice, const std::function<void()>& record);
};

} // namespace Brelto::Tidewake::Interfaces
