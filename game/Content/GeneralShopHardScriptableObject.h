#pragma once

#include "engine/Core/Event.h"
#include "game/Content/GeneralShopSubElementScriptableObject.h"

#include <memory>
#include <string>

namespace Brelto::Tidewake::Interfaces
{

// A pack of diamonds, bought with real money in the platform's store under its product ID. The diamonds
// are added only once the store says the purchase was paid; that answer comes later, so the grant reports
// Pending and the end of the purchase is announced by OnPurchaseFinished with the item's name.
class GeneralShopHardScriptableObject : public GeneralShopSubElementScriptableObject
{
public:
    static constexpr const char* CLASS_NAME = "GeneralShopHardScriptableObject";

    static inline Engine::Event<const std::string&, GeneralShopBuyResult> OnPurchaseFinished;

    static std::shared_ptr<GeneralShopHardScriptableObject> FromAsset(const Engine::AssetReader& reader);

    GeneralShopBuyResult BuyElement() const override;

    int m_Quantity = 0;
    std::string m_ProductId;
};

} // namespace Brelto::Tidewake::Interfaces
