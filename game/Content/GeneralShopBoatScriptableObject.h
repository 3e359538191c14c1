#pragma once

#include "engine/Core/Event.h"
#include "game/Content/GeneralShopSubElementScriptableObject.h"

#include <memory>
#include <string>

namespace Brelto::Tidewake::Boats
{
class BoatScriptableObject;
}

namespace Brelto::Tidewake::Interfaces
{

// A boat that the boat shop does not sell, sold once for its catalogue diamond price (the catalogue's coin
// price at the coin packs' rate): it arrives as new, with its content version and named after the item's
// title in the player's language.
class GeneralShopBoatScriptableObject : public GeneralShopSubElementScriptableObject
{
public:
    static constexpr const char* CLASS_NAME = "GeneralShopBoatScriptableObject";

    // Raised with the item's name after its boat was granted.
    static inline Engine::Event<const std::string&> OnBuyElement;

    static std::shared_ptr<GeneralShopBoatScriptableObject> FromAsset(const Engine::AssetReader& reader);

    // The catalogue boat this item grants; none when the catalogue has no boat of that name.
    const Boats::BoatScriptableObject* Boat() const;

    bool ElementIsAlreadyBought() const override;
    // The boat's catalogue diamond price; 0 when the catalogue has no such boat.
    int HardPrice() const;
    // Unavailable, changing nothing, when the boat is not in the catalogue; AlreadyBought when owned;
    // NotEnoughDiamonds when the balance is short. The boat is saved before the diamonds are taken.
    GeneralShopBuyResult BuyElement() const override;
    int DiamondPrice() const override;

    // The boat asset's name.
    std::string m_BoatScriptableObject;
};

} // namespace Brelto::Tidewake::Interfaces
