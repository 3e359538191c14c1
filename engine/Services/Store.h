#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

// A product the platform's store sells for real money, as the store describes it.
struct StoreProduct
{
    std::string m_ProductId;
    // The price as the store shows it, in the player's currency ("€1.99").
    std::string m_Price;
};

enum class StorePurchaseStatus
{
    // Paid: the product must be delivered.
    Purchased,
    // The player stopped the purchase.
    Cancelled,
    // The store refused or failed (payment declined, network lost, unknown product).
    Failed,
    // There is no store on this platform, or it cannot be reached at all.
    Unavailable,
};

struct StorePurchaseResult
{
    std::string m_ProductId;
    StorePurchaseStatus m_Status = StorePurchaseStatus::Failed;
};

// The platform's in-app store. A purchase is asynchronous: Buy starts it and the result comes back later,
// on the main thread, from Poll (which the frame loop calls once a frame). A phone backend implements this
// over its store's SDK; the desktop one has no store at all.
class Store
{
public:
    using ResultHandler = std::function<void(const StorePurchaseResult&)>;

    virtual ~Store() = default;

    virtual bool IsAvailable() const = 0;
    // The products of `productIds` that the store sells, with their prices; empty while unknown.
    virtual std::vector<StoreProduct> ListProducts(const std::vector<std::string>& productIds) const = 0;
    // Starts a purchase; `onResult` is called exactly once, from a later Poll.
    virtual void Buy(const std::string& productId, ResultHandler onResult) = 0;
    // Delivers the results that arrived since the last call.
    virtual void Poll() = 0;

    // The store in use (the desktop store until another is installed).
    static Store& Instance();
    // Replaces the store (tests install fakes); null goes back to the desktop store.
    static void Install(std::unique_ptr<Store> store);
};

// The desktop's store: there is none. Every purchase ends as Unavailable and nothing is ever charged.
class DesktopStore : public Store
{
public:
    bool IsAvailable() const override { return false; }
    std::vector<StoreProduct> ListProducts(const std::vector<std::string>& productIds) const override;
    void Buy(const std::string& productId, ResultHandler onResult) override;
    void Poll() override;

private:
    struct Pending
    {
        StorePurchaseResult m_Result;
        ResultHandler m_Handler;
    };
    std::vector<Pending> m_Pending;
};

} // namespace Engine
