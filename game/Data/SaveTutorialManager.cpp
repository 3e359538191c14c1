/*
 * Keeps tutorial progress in memory and writes each change straight through to the saved
 * preferences. InitializeAllPreferences has to run before any change, since the add methods store
 * the whole in-memory list and would otherwise replace the saved one with just the new entries.
 */
#include "game/Data/SaveTutorialManager.h"

#include "game/Data/SavePreferencesManager.h"

#include <algorithm>

namespace Brelto::Tidewake::Data
{

void SaveTutorialManager::InitializeAllPreferences()
{
    m_TutorialOrderID = SavePreferencesManager::InitializeIntValue(TUTORIAL_ORDER_ID, 0, 0);
    const auto played = SavePreferencesManager::InitializeClassValue(
        TUTORIAL_RANDOM_IDS, SavePreferencesManager::IntArrayWrapper{});
    // With no stored value the list is empty, so CanPlayTutorial then answers true for every ID.
    m_TutorialRandomIDs = played ? played->m_Array : std::vector<int>{};
    const auto gifts = SavePreferencesManager::InitializeClassValue(
        TUTORIAL_GIFT_IDS, SavePreferencesManager::IntArrayWrapper{});
    m_TutorialGiftIDs = gifts ? gifts->m_Array : std::vector<int>{};
}

bool SaveTutorialManager::AddGiftGiven(int key)
{
    if (std::find(m_TutorialGiftIDs.begin(), m_TutorialGiftIDs.end(), key) != m_TutorialGiftIDs.end())
    {
        return false;
    }
    m_TutorialGiftIDs.push_back(key);
    SavePreferencesManager::SetClassValue(TUTORIAL_GIFT_IDS,
                                          SavePreferencesManager::IntArrayWrapper{m_TutorialGiftIDs});
    return true;
}

void SaveTutorialManager::ChangeTutorialOrderID(int newOrderID)
{
    m_TutorialOrderID = newOrderID;
    SavePreferencesManager::SetIntValue(TUTORIAL_ORDER_ID, m_TutorialOrderID);
}

void SaveTutorialManager::AddTutorialRandomID(int id)
{
    // An ID already in the list is not added twice, but the unchanged list is still written,
    // unlike in AddGiftGiven, which returns before its write.
    if (CanPlayTutorial(id))
    {
        m_TutorialRandomIDs.push_back(id);
    }
    SavePreferencesManager::SetClassValue(TUTORIAL_RANDOM_IDS,
                                          SavePreferencesManager::IntArrayWrapper{m_TutorialRandomIDs});
}

bool SaveTutorialManager::CanPlayTutorial(int id) const
{
    return std::find(m_TutorialRandomIDs.begin(), m_TutorialRandomIDs.end(), id) == m_TutorialRandomIDs.end();
}

} // namespace Brelto::Tidewake::Data
