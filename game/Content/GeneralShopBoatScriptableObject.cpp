/*
 * Sells a boat through the general shop, with the item holding only the boat's name. Each query
 * looks the boat up in the library again through Boat() and takes price and id from there, while
 * ownership comes from the saved boats. BuyElement runs its checks first, then writes the boat and
 * its payment together, and announces the sale last.
 */
#include "game/Content/GeneralShopBoatScriptableObject.h"

#include "engine/Prefs/PreferenceStore.h"
#include "engine/Services/Localization.h"
#include "game/Boats/BoatScriptableObject.h"
#include "game/Data/Currencies.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Game/LibraryManager.h"

namespace Brelto::Tidewake::Interfaces
{

std::shared_ptr<GeneralShopBoatScriptableObject>
GeneralShopBoatScriptableObject::FromAsset(const Engine::AssetReader& reader)
{
    auto item = std::make_shared<GeneralShopBoatScriptableObject>();
    item->ReadItemFields(reader);
    item->m_BoatScriptableObject = reader.Get<std::string>("m_BoatScriptableObject");
    return item;
}

// The first boat with a matching name wins, and empty entries are skipped. The result belongs to
// the library and is null when there is no library or no such boat, so callers test it.
const Boats::BoatScriptableObject* GeneralShopBoatScriptableObject::Boat() const
{
    const auto* library = Game::LibraryManager::Instance();
    if (library == nullptr)
    {
        return nullptr;
    }
    for (const auto& boat : library->m_BoatScriptableObjects)
    {
        if (boat && boat->Name() == m_BoatScriptableObject)
        {
            return boat.get();
        }
    }
    return nullptr;
}

// False can also mean that the boat or the saved boats could not be found, not just that the boat
// is still for sale.
bool GeneralShopBoatScriptableObject::ElementIsAlreadyBought() const
{
    const auto* boat = Boat();
    const auto* saved = Data::SavedBoats();
    return boat != nullptr && saved != nullptr && saved->IsBoatUnlocked(boat->Id());
}

int GeneralShopBoatScriptableObject::HardPrice() const
{
    const auto* boat = Boat();
    return boat != nullptr ? boat->HardPrice() : 0;
}

int GeneralShopBoatScriptableObject::DiamondPrice() const
{
    const auto* boat = Boat();
    return boat != nullptr ? boat->HardPrice() : 0;
}

GeneralShopBuyResult GeneralShopBoatScriptableObject::BuyElement() const
{
    const auto* boat = Boat();
    auto* saved = Data::SavedBoats();
    if (boat == nullptr || saved == nullptr)
    {
        return GeneralShopBuyResult::Unavailable;
    }
    // Tested before the balance, so an owner short of diamonds hears AlreadyBought and not
    // NotEnoughDiamonds.
    if (saved->IsBoatUnlocked(boat->Id()))
    {
        return GeneralShopBuyResult::AlreadyBought;
    }
    // A boat without a diamond price is content that check-data refuses; it is never given away.
    const int price = boat->HardPrice();
    if (price <= 0)
    {
        return GeneralShopBuyResult::Unavailable;
    }
    // A balance equal to the price is enough: 50 diamonds buy a boat at 50 and leave 0.
    if (Data::Currencies::GetHardCurrency() < price)
    {
        return GeneralShopBuyResult::NotEnoughDiamonds;
    }
    {
        // The boat and its price are saved in one commit: both or neither survive a kill.
        Engine::PreferenceBatch batch;
        saved->AddBoat(boat->Id());
        saved->SetBoatVersion(boat->Id(), boat->Version());
        // Stores the text the title key gives at the time of purchase, not the key itself.
        saved->UpdateBoatName(boat->Id(), Engine::Localization::Instance().GetString(m_LocalizationTitleKey));
        saved->SetSectionData(boat->Id(), boat->ComputeSectionData(1.0f, 1.0f));
        Data::Currencies::RemoveHardCurrency(price);
    }
    // Invoked after the batch's scope has closed, so listeners run once the purchase is complete
    // and their own writes stay out of its commit.
    OnBuyElement.Invoke(m_Name);
    return GeneralShopBuyResult::Granted;
}

} // namespace Brelto::Tidewake::Interfaces
