#pragma once

#include "game/Content/GeneralShopSubElementScriptableObject.h"

namespace Brelto::Tidewake::Interfaces
{

// A pack of coins or weather tokens, sold for diamonds at the price its asset names. It can be taken
// again and again; each time the price is taken first and the pack is given only once it was paid.
class GeneralShopPackScriptableObject : public GeneralShopSubElementScriptableObject
{
public:
    GeneralShopBuyResult BuyElement() const final;
    int DiamondPrice() const final { return m_HardPrice; }

    int m_Quantity = 0;
    int m_HardPrice = 0;

protected:
    // Reads the item fields, the quantity and the price; a pack without a price does not load.
    void ReadPackFields(const Engine::AssetReader& reader);
    virtual void Grant() const = 0;
};

} // namespace Brelto::Tidewake::Interfaces
