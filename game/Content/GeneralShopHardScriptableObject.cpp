/*
 * Loads a diamond pack and passes its purchase to the platform's store. BuyElement itself leaves
 * the balance alone and returns Pending; the callback adds the diamonds for a paid purchase and
 * announces every outcome.
 */
#include "game/Content/GeneralShopHardScriptableObject.h"

#include "engine/Services/Store.h"
#include "game/Data/Currencies.h"

namespace Brelto::Tidewake::Interfaces
{

std::shared_ptr<GeneralShopHardScriptableObject>
GeneralShopHardScriptableObject::FromAsset(const Engine::AssetReader& reader)
{
    auto pack = std::make_shared<GeneralShopHardScriptableObject>();
    pack->ReadItemFields(reader);
    pack->m_Quantity = reader.Get<int>("m_Quantity");
    // The callback adds this quantity without checking it again, so 0 and negative values must be
    // stopped here.
    if (pack->m_Quantity <= 0)
    {
        reader.Fail("m_Quantity", "a pack holds at least 1");
    }
    pack->m_ProductId = reader.Get<std::string>("m_ProductId");
    if (pack->m_ProductId.empty())
    {
        reader.Fail("m_ProductId", "a diamond pack needs the store's product ID");
    }
    return pack;
}

GeneralShopBuyResult GeneralShopHardScriptableObject::BuyElement() const
{
    // The answer may come after this item's screen has gone, so it carries copies, not the item.
    Engine::Store::Instance().Buy(
        m_ProductId,
        [name = m_Name, quantity = m_Quantity](const Engine::StorePurchaseResult& result)
        {
            // Cancelled and Failed both keep this starting value, so listeners cannot tell them
            // apart.
            GeneralShopBuyResult outcome = GeneralShopBuyResult::StoreFailed;
            switch (result.m_Status)
            {
            case Engine::StorePurchaseStatus::Purchased:
                // Added before the event below, so the listeners run once the diamonds have been
                // credited.
                Data::Currencies::AddHardCurrency(quantity);
                outcome = GeneralShopBuyResult::Granted;
                break;
            case Engine::StorePurchaseStatus::Unavailable:
                outcome = GeneralShopBuyResult::StoreUnavailable;
                break;
            case Engine::StorePurchaseStatus::Cancelled:
            case Engine::StorePurchaseStatus::Failed:
                break;
            }
            OnPurchaseFinished.Invoke(name, outcome);
        });
    return GeneralShopBuyResult::Pending;
}

} // namespace Brelto::Tidewake::Interfaces
