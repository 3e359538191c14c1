#pragma once

#include "game/Interfaces/Shops/GeneralShopElement.h"

#include <string>

namespace Brelto::Tidewake::Interfaces
{

// The slot of a pack: the quantity in the look of its currency and the price, in diamonds for coins and
// tokens, from the store for diamonds.
class GeneralShopDefaultElement : public GeneralShopElement
{
public:
    Engine::Ref<Engine::UI::Text> m_QuantityText;
    Engine::Ref<Engine::UI::Text> m_PriceText;

    void ManageVisual() override;

    // "5,000 <Coin>": the quantity of a pack with its currency's sprite; empty for an item that is no pack.
    static std::string QuantityText(const GeneralShopSubElementScriptableObject& item);
    // "12 <Diamond>" for a pack sold for diamonds, the store's price for a diamond pack; while the store
    // lists no price, "Store" when `storeLabel` is set and nothing otherwise.
    static std::string PriceText(const GeneralShopSubElementScriptableObject& item, bool storeLabel = true);
    // The look of the price: the diamond look when the balance pays it, the no-currency look otherwise.
    static std::string PriceMaterial(const GeneralShopSubElementScriptableObject& item);
};

} // namespace Brelto::Tidewake::Interfaces
