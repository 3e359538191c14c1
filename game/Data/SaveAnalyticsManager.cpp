/*
 * Loads six flags from the preferences and writes each one back as soon as it is set. The public
 * setters all go through Store, which changes the field and its stored key together, so the two
 * stay in step. Until InitializePreferences has run, the fields read 0 whatever is stored.
 */
#include "game/Data/SaveAnalyticsManager.h"

#include "game/Data/SavePreferencesManager.h"

namespace Brelto::Tidewake::Data
{

void SaveAnalyticsManager::InitializePreferences()
{
    m_HasRepairedElement =
        SavePreferencesManager::InitializeIntValue(ANALYTICS_HAS_REPAIRED_ELEMENT, 0, 0, 1);
    m_HasImprovedElement =
        SavePreferencesManager::InitializeIntValue(ANALYTICS_HAS_IMPROVED_ELEMENT, 0, 0, 1);
    m_AllElementImproved =
        SavePreferencesManager::InitializeIntValue(ANALYTICS_ALL_ELEMENT_IMPROVED, 0, 0, 1);
    m_HasSeenWorld = SavePreferencesManager::InitializeIntValue(ANALYTICS_HAS_SEEN_WORLD, 0, 0, 1);
    m_HasSeenMission = SavePreferencesManager::InitializeIntValue(ANALYTICS_HAS_SEEN_MISSION, 0, 0, 1);
    m_HasSeenSatellite = SavePreferencesManager::InitializeIntValue(ANALYTICS_HAS_SEEN_SATELLITE, 0, 0, 1);
}

// Takes a bool, so a caller can also clear the flag; the Validate methods can only set it to 1.
void SaveAnalyticsManager::ManageHasRepairedElement(bool value)
{
    Store(m_HasRepairedElement, ANALYTICS_HAS_REPAIRED_ELEMENT, value ? 1 : 0);
}

void SaveAnalyticsManager::ManageHasImprovedElement(bool value)
{
    Store(m_HasImprovedElement, ANALYTICS_HAS_IMPROVED_ELEMENT, value ? 1 : 0);
}

void SaveAnalyticsManager::ManageAllElementImproved(bool value)
{
    Store(m_AllElementImproved, ANALYTICS_ALL_ELEMENT_IMPROVED, value ? 1 : 0);
}

void SaveAnalyticsManager::ValidateHasSeenWorld()
{
    Store(m_HasSeenWorld, ANALYTICS_HAS_SEEN_WORLD, 1);
}

void SaveAnalyticsManager::ValidateHasSeenMission()
{
    Store(m_HasSeenMission, ANALYTICS_HAS_SEEN_MISSION, 1);
}

void SaveAnalyticsManager::ValidateHasSeenSatellite()
{
    Store(m_HasSeenSatellite, ANALYTICS_HAS_SEEN_SATELLITE, 1);
}

// The field comes by reference, so the assignment changes the member itself. Pass the key that
// InitializePreferences reads for that field, or the value would turn up in a different flag after
// the next load.
void SaveAnalyticsManager::Store(int& field, const char* key, int value)
{
    field = value;
    SavePreferencesManager::SetIntValue(key, field);
}

} // namespace Brelto::Tidewake::Data
