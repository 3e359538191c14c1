#pragma once

namespace Brelto::Tidewake::Interfaces
{

// What became of a press on the general shop's grant button. Only Granted changed the saved game.
enum class GeneralShopBuyResult
{
    Granted,
    // A store purchase started; its result comes later.
    Pending,
    Locked,
    AlreadyBought,
    NotEnoughDiamonds,
    StoreUnavailable,
    StoreFailed,
    // The item cannot be delivered (its boat is not in the catalogue, for instance).
    Unavailable,
};

} // namespace Brelto::Tidewake::Interfaces
