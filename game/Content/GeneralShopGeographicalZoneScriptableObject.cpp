/*
 * Reads a zone from its asset and decides from the saved game whether it is locked, owned or can
 * be granted. ElementIsLocked is the gate that both ElementIsAlreadyBought and BuyElement pass
 * through. The save records zones by ID while a requirement names a zone type, so the library
 * translates one into the other.
 */
#include "game/Content/GeneralShopGeographicalZoneScriptableObject.h"

#include "game/Data/EnumerationNames.h"
#include "game/Data/SaveGeneralShopManager.h"
#include "game/Data/SaveJourneyManager.h"
#include "game/Data/SaveManager.h"
#include "game/Game/LibraryManager.h"

#include <cmath>

namespace Brelto::Tidewake::Interfaces
{

std::shared_ptr<GeneralShopGeographicalZoneScriptableObject>
GeneralShopGeographicalZoneScriptableObject::FromAsset(const Engine::AssetReader& reader)
{
    auto zone = std::make_shared<GeneralShopGeographicalZoneScriptableObject>();
    zone->ReadItemFields(reader);
    zone->m_GeographicalZoneType =
        Data::EnumerationNames::Read<Data::GeographicalZoneType>(reader, "m_GeographicalZoneType");
    zone->m_ID = reader.Get<int>("m_ID");
    zone->m_JourneyCount = reader.Get<int>("m_JourneyCount", 1);
    zone->m_GeographicalZoneRequirement = Data::EnumerationNames::Read<Data::GeographicalZoneType>(
        reader, "m_GeographicalZoneRequirement", Data::GeographicalZoneType::Null);
    zone->m_ComingSoon = reader.Get<bool>("m_ComingSoon", false);
    return zone;
}

// Without a save the count is 0, which keeps locked each zone that needs at least one voyage.
int GeneralShopGeographicalZoneScriptableObject::JourneyCountDone()
{
    auto* save = Data::SaveManager::Instance();
    auto* journeys = save != nullptr ? save->_SaveJourneyManager() : nullptr;
    return journeys != nullptr ? static_cast<int>(std::trunc(journeys->JourneyCount())) : 0;
}

bool GeneralShopGeographicalZoneScriptableObject::ElementIsLocked() const
{
    auto* save = Data::SaveManager::Instance();
    auto* shop = save != nullptr ? save->_SaveGeneralShopManager() : nullptr;
    if (shop == nullptr || m_ComingSoon)
    {
        return true;
    }
    // With 3 voyages required, a saved count of 2.9 truncates to 2 and stays locked, while 3.0
    // passes.
    if (JourneyCountDone() < m_JourneyCount)
    {
        return true;
    }
    // Null means no zone is required, so the answer does not depend on the library being there.
    if (m_GeographicalZoneRequirement == Data::GeographicalZoneType::Null)
    {
        return false;
    }
    auto* library = Game::LibraryManager::Instance();
    const auto* required =
        library != nullptr ? library->GetGeographicalZoneID(m_GeographicalZoneRequirement) : nullptr;
    // A requirement that the library cannot resolve keeps the zone locked.
    return required == nullptr || !shop->GeographicalZonePurchased(required->m_ID);
}

bool GeneralShopGeographicalZoneScriptableObject::ElementIsAlreadyBought() const
{
    auto* save = Data::SaveManager::Instance();
    auto* shop = save != nullptr ? save->_SaveGeneralShopManager() : nullptr;
    // A recorded zone still answers false while it is locked, for example when its asset is marked
    // as coming soon.
    return !ElementIsLocked() && shop != nullptr && shop->GeographicalZonePurchased(m_ID);
}

GeneralShopBuyResult GeneralShopGeographicalZoneScriptableObject::BuyElement() const
{
    auto* save = Data::SaveManager::Instance();
    auto* shop = save != nullptr ? save->_SaveGeneralShopManager() : nullptr;
    if (shop == nullptr)
    {
        return GeneralShopBuyResult::Unavailable;
    }
    // Tested before ownership, so a recorded zone that is locked gives Locked and not
    // AlreadyBought.
    if (ElementIsLocked())
    {
        return GeneralShopBuyResult::Locked;
    }
    if (shop->GeographicalZonePurchased(m_ID))
    {
        return GeneralShopBuyResult::AlreadyBought;
    }
    shop->AddGeographicalZonePurchasedID(m_ID);
    // Raised after the ID went to the save, and only on this path, so refusals never reach the
    // listeners.
    OnBuyElement.Invoke(this);
    return GeneralShopBuyResult::Granted;
}

} // namespace Brelto::Tidewake::Interfaces
