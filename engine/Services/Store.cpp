/*
 * Gives access to one installed store, a DesktopStore by default. That store lists no products and
 * answers each purchase as unavailable, from Poll rather than from Buy.
 */
#include "engine/Services/Store.h"

namespace Engine
{

namespace
{
std::unique_ptr<Store>& Installed()
{
    static std::unique_ptr<Store> store = std::make_unique<DesktopStore>();
    return store;
}
} // namespace

Store& Store::Instance()
{
    return *Installed();
}

void Store::Install(std::unique_ptr<Store> store)
{
    // Null brings the desktop store back, so Instance has a store to dereference.
    Installed() = store ? std::move(store) : std::make_unique<DesktopStore>();
}

std::vector<StoreProduct> DesktopStore::ListProducts(const std::vector<std::string>& /*productIds*/) const
{
    return {};
}

void DesktopStore::Buy(const std::string& productId, ResultHandler onResult)
{
    m_Pending.push_back({{productId, StorePurchaseStatus::Unavailable}, std::move(onResult)});
}

void DesktopStore::Poll()
{
    // A handler may start another purchase; it is answered at the next poll.
    auto pending = std::move(m_Pending);
    // A moved-from vector has no guaranteed content, so it is emptied before handlers can add to
    // it.
    m_Pending.clear();
    for (auto& entry : pending)
    {
        if (entry.m_Handler)
        {
            entry.m_Handler(entry.m_Result);
        }
    }
}

} // namespace Engine
