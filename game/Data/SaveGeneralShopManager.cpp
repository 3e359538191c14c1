/*
 * Loads the list of purchased zone IDs, answers whether a zone is in it and stores the whole list
 * again on each addition.
 */
#include "game/Data/SaveGeneralShopManager.h"

#include "game/Data/SavePreferencesManager.h"

#include <algorithm>

namespace Brelto::Tidewake::Data
{

void SaveGeneralShopManager::InitializePreferences()
{
    // The record passed here is the starting value for a player who has none: a list with the
    // single ID 0. If no record comes back, the list stays empty and not even that zone counts as
    // purchased.
    const auto stored = SavePreferencesManager::InitializeClassValue(
        GEOGRAPHICAL_ZONE_PURCHASED_IDS_KEY, SavePreferencesManager::IntArrayWrapper{{FIRST_ZONE_ID}});
    m_GeographicalZonePurchasedIDs = stored ? stored->m_Array : std::vector<int>{};
}

void SaveGeneralShopManager::AddGeographicalZonePurchasedID(int geographicalZonePurchasedID)
{
    // Keeps each ID in the list once however often it is granted; the list is written either way.
    if (!GeographicalZonePurchased(geographicalZonePurchasedID))
    {
        m_GeographicalZonePurchasedIDs.push_back(geographicalZonePurchasedID);
    }
    SavePreferencesManager::SetClassValue(
        GEOGRAPHICAL_ZONE_PURCHASED_IDS_KEY,
        SavePreferencesManager::IntArrayWrapper{m_GeographicalZonePurchasedIDs});
}

bool SaveGeneralShopManager::GeographicalZonePurchased(int geographicalZonePurchasedID) const
{
    return std::find(m_GeographicalZonePurchasedIDs.begin(), m_GeographicalZonePurchasedIDs.end(),
                     geographicalZonePurchasedID) != m_GeographicalZonePurchasedIDs.end();
}

} // namespace Brelto::Tidewake::Data
