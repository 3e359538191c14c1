/*
 * Keeps the list of reached IDs and two voyage counters in memory, each mirrored under its own key
 * in the preference store. InitializePreferences has to run before the Add methods, which would
 * otherwise add to an empty list or a zero count and write the result over the stored record.
 */
#include "game/Data/SaveJourneyManager.h"

#include "game/Data/SavePreferencesManager.h"

#include <algorithm>

namespace Brelto::Tidewake::Data
{

void SaveJourneyManager::InitializePreferences()
{
    const auto reached = SavePreferencesManager::InitializeClassValue(
        JOURNEY_REACHED_IDS_KEY, SavePreferencesManager::IntArrayWrapper{{FIRST_REACHED_ID}});
    // Empty stored text gives no record, so the list then starts empty, without FIRST_REACHED_ID.
    m_ReachedIDs = reached ? reached->m_Array : std::vector<int>{};
    m_JourneyCount = SavePreferencesManager::InitializeFloatValue(JOURNEY_COUNT, 0.0f, 0.0f);
    m_RescueCount = SavePreferencesManager::InitializeFloatValue(RESCUE_COUNT, 0.0f, 0.0f);
}

void SaveJourneyManager::AddReachedID(int reachedID)
{
    if (std::find(m_ReachedIDs.begin(), m_ReachedIDs.end(), reachedID) == m_ReachedIDs.end())
    {
        m_ReachedIDs.push_back(reachedID);
    }
    SaveReachedIDs();
}

void SaveJourneyManager::AddJourneyCount()
{
    m_JourneyCount += 1.0f;
    SavePreferencesManager::SetFloatValue(JOURNEY_COUNT, m_JourneyCount);
}

void SaveJourneyManager::AddRescueCount()
{
    m_RescueCount += 1.0f;
    SavePreferencesManager::SetFloatValue(RESCUE_COUNT, m_RescueCount);
}

void SaveJourneyManager::SaveReachedIDs() const
{
    SavePreferencesManager::SetClassValue(JOURNEY_REACHED_IDS_KEY,
                                          SavePreferencesManager::IntArrayWrapper{m_ReachedIDs});
}

} // namespace Brelto::Tidewake::Data
