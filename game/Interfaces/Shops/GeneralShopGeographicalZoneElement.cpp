/*
 * Turns the state of a zone item into what its slot displays. The base class draws the shared part
 * first, then the two requirement rows receive plain values: finished voyages against required
 * ones, and the needed zone with its purchase state. The state marks are switched last. A
 * reference that is not set just skips its own part.
 */
#include "game/Interfaces/Shops/GeneralShopGeographicalZoneElement.h"

#include "engine/Core/GameObject.h"
#include "game/Content/GeneralShopGeographicalZoneScriptableObject.h"
#include "game/Data/SaveGeneralShopManager.h"
#include "game/Data/SaveManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Interfaces/Shops/GeneralShopGeographicalZoneRequirementArea.h"
#include "game/Interfaces/Shops/GeneralShopGeographicalZoneRequirementJourney.h"

namespace Brelto::Tidewake::Interfaces
{

namespace
{
void Show(const Engine::Ref<Engine::GameObject>& reference, bool shown)
{
    if (Engine::GameObject* object = reference.Get())
    {
        object->SetActive(shown);
    }
}
} // namespace

void GeneralShopGeographicalZoneElement::ManageVisual()
{
    GeneralShopElement::ManageVisual();
    // The cast gives null for an empty slot and for an item of another kind; then only the base
    // drawing takes place.
    const auto* zone = dynamic_cast<const GeneralShopGeographicalZoneScriptableObject*>(Item());
    if (zone == nullptr)
    {
        return;
    }
    if (auto* journey = m_GeneralShopGeographicalZoneRequirementJourney.Get())
    {
        journey->ManageVisual(GeneralShopGeographicalZoneScriptableObject::JourneyCountDone(),
                              zone->m_JourneyCount);
    }
    if (auto* area = m_GeneralShopGeographicalZoneRequirementArea.Get())
    {
        const auto* library = Game::LibraryManager::Instance();
        // Null covers both a zone that needs no other zone and a library that is not there, and
        // the row shows the two alike.
        const auto* required =
            library != nullptr && zone->m_GeographicalZoneRequirement != Data::GeographicalZoneType::Null
                ? library->GetGeographicalZoneID(zone->m_GeographicalZoneRequirement)
                : nullptr;
        auto* save = Data::SaveManager::Instance();
        const auto* shop = save != nullptr ? save->_SaveGeneralShopManager() : nullptr;
        // The purchase is looked up by the required zone's ID, so the null tests must come first.
        // Without a save the zone counts as not purchased.
        area->ManageVisual(required, required != nullptr && shop != nullptr &&
                                         shop->GeographicalZonePurchased(required->m_ID));
    }
    const bool comingSoon = zone->m_ComingSoon;
    const bool locked = zone->ElementIsLocked();
    const bool granted = zone->ElementIsAlreadyBought();
    Show(m_ComingSoonVisual, comingSoon);
    // A zone that is both locked and coming soon shows the coming-soon mark without the lock.
    Show(m_LockVisual, locked && !comingSoon);
    Show(m_CheckVisual, granted);
    Show(m_OpenVisual, !locked && !granted);
}

} // namespace Brelto::Tidewake::Interfaces
