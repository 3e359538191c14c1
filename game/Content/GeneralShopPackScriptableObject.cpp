/*
 * Holds the loading and the purchase shared by packs paid for in diamonds. A derived class calls
 * ReadPackFields while loading and supplies Grant, which BuyElement calls once the balance covers
 * the price.
 */
#include "game/Content/GeneralShopPackScriptableObject.h"

#include "engine/Prefs/PreferenceStore.h"
#include "game/Data/Currencies.h"

namespace Brelto::Tidewake::Interfaces
{

void GeneralShopPackScriptableObject::ReadPackFields(const Engine::AssetReader& reader)
{
    ReadItemFields(reader);
    m_Quantity = reader.Get<int>("m_Quantity");
    if (m_Quantity <= 0)
    {
        reader.Fail("m_Quantity", "a pack holds at least 1");
    }
    if (!reader.Has("m_HardPrice"))
    {
        reader.Fail("m_HardPrice", "a coin or token pack needs its price in diamonds");
    }
    m_HardPrice = reader.Get<int>("m_HardPrice");
    if (m_HardPrice <= 0)
    {
        reader.Fail("m_HardPrice", "a coin or token pack costs at least 1 diamond");
    }
}

GeneralShopBuyResult GeneralShopPackScriptableObject::BuyElement() const
{
    // At a price of 50, a balance of 49 is refused with nothing changed, and 50 is enough.
    if (Data::Currencies::GetHardCurrency() < m_HardPrice)
    {
        return GeneralShopBuyResult::NotEnoughDiamonds;
    }
    // What the pack holds and its price are saved together: a game killed now keeps both or neither.
    Engine::PreferenceBatch batch;
    // Both changes must stay within the lifetime of the batch, which ends on return.
    Grant();
    Data::Currencies::RemoveHardCurrency(m_HardPrice);
    return GeneralShopBuyResult::Granted;
}

} // namespace Brelto::Tidewake::Interfaces
