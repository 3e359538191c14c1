/*
 * Keeps the owned boats in a vector and stores it as one record. Methods look a boat up with
 * FindBoat, which gives a pointer into the vector or null for a boat that is not owned, change it
 * in place and then call Save. The two selected IDs have preference keys of their own and are
 * written apart from the list. Getters without a boat ID answer for m_BoatID and return a fallback
 * when no owned boat has that ID.
 */
#include "game/Data/SaveBoatManager.h"

#include "game/Data/SavePreferencesManager.h"

#include <algorithm>

namespace Brelto::Tidewake::Data
{

void SaveBoatManager::InitializePreferences()
{
    // -1 stands for no selected boat; FindBoat then finds nothing unless a boat carries that ID,
    // and the getters use their fallbacks.
    m_BoatID = SavePreferencesManager::InitializeIntValue(BOAT_ID_KEY, -1, -1);
    m_CurrentBoatID = SavePreferencesManager::InitializeIntValue(CURRENT_BOAT_ID_KEY, 0, 0);
    const auto stored = SavePreferencesManager::InitializeClassValue(BOAT_ELEMENTS_KEY, Boat{});
    // Without a readable record the player simply owns no boats.
    m_ElementBoats = stored ? stored->m_BoatsData : std::vector<BoatData>{};
    // A record written by hand or by an older build may lack conditions; the game indexes conditions by
    // the unlocked IDs' positions, so the record is made consistent (and written back) before any use.
    bool repaired = false;
    // Iterates by reference so that Repair changes the boats in the list and not copies of them.
    for (auto& boat : m_ElementBoats)
    {
        // Repair has to stay left of the ||. With repaired first, the short circuit would skip
        // every boat after the first repaired one: of three boats with the first one repaired, the
        // second and third would never be looked at.
        repaired = boat._SectionData.Repair() || repaired;
    }
    // One write after the loop covers all repaired boats, and a load that repaired nothing writes
    // nothing.
    if (repaired)
    {
        Save();
    }
}

std::vector<int> SaveBoatManager::GetUnlockedBoats() const
{
    std::vector<int> ids;
    ids.reserve(m_ElementBoats.size());
    for (const auto& boat : m_ElementBoats)
    {
        ids.push_back(boat._ID);
    }
    return ids;
}

// Does not check for the ID, so the caller must make sure that the boat is not owned yet; of two
// entries with one ID, FindBoat reaches only the first. Growing the vector can move its elements,
// so pointers and references to boats must not be kept across this call.
void SaveBoatManager::AddBoat(int boatID)
{
    m_ElementBoats.emplace_back(boatID);
    Save();
}

void SaveBoatManager::SetBoatID(int ID)
{
    m_BoatID = ID;
    SavePreferencesManager::SetIntValue(BOAT_ID_KEY, m_BoatID);
}

void SaveBoatManager::SetCurrentBoatID(int ID)
{
    m_CurrentBoatID = ID;
    SavePreferencesManager::SetIntValue(CURRENT_BOAT_ID_KEY, m_CurrentBoatID);
}

void SaveBoatManager::SetBoatVersion(int boatID, int version)
{
    if (BoatData* boat = FindBoat(boatID))
    {
        boat->SetVersion(version);
    }
    Save();
}

// -1 means that no owned boat is selected.
int SaveBoatManager::GetBoatVersion() const
{
    const BoatData* boat = FindBoat(m_BoatID);
    return boat ? boat->_Version : -1;
}

float SaveBoatManager::GetMilles(int boatID) const
{
    const BoatData* boat = FindBoat(boatID);
    return boat ? boat->_Milles : 0.0f;
}

float SaveBoatManager::GetAllMilles() const
{
    float total = 0.0f;
    for (const auto& boat : m_ElementBoats)
    {
        total += boat._Milles;
    }
    return total;
}

void SaveBoatManager::UpdateMilles(int boatID, float millesValue)
{
    if (BoatData* boat = FindBoat(boatID))
    {
        boat->SetMilles(millesValue);
        Save();
    }
}

int SaveBoatManager::GetLocationBoat() const
{
    const BoatData* boat = FindBoat(m_BoatID);
    return boat ? boat->_LocationID : -1;
}

void SaveBoatManager::UpdateLocationBoat(int boatID, int locationID)
{
    if (BoatData* boat = FindBoat(boatID))
    {
        boat->SetLocationID(locationID);
        Save();
    }
}

// Compares _LocationID, the single place set by UpdateLocationBoat. The journeys kept in
// _LocationData play no part here.
int SaveBoatManager::GetBoatCountPerLocationID(int locationID) const
{
    return static_cast<int>(std::count_if(m_ElementBoats.begin(), m_ElementBoats.end(),
                                          [locationID](const BoatData& boat)
                                          { return boat._LocationID == locationID; }));
}

std::string SaveBoatManager::GetBoatName() const
{
    const BoatData* boat = FindBoat(m_BoatID);
    return boat ? boat->_BoatName : std::string();
}

void SaveBoatManager::UpdateBoatName(int boatID, const std::string& boatName)
{
    if (BoatData* boat = FindBoat(boatID))
    {
        boat->SetBoatName(boatName);
        Save();
    }
}

// Adds up every location of every boat: one boat with counts 2 and 3 and another with 1 give 6.
float SaveBoatManager::GetAllBoatAllLocationCount() const
{
    float total = 0.0f;
    for (const auto& boat : m_ElementBoats)
    {
        for (const auto& location : boat._LocationData)
        {
            total += location.m_JourneyCount;
        }
    }
    return total;
}

// Several boats may have an entry for the same location, so the search does not stop at the first
// match. Two boats with 2 and 1 journeys there give 3, and a location without entries gives 0.
float SaveBoatManager::GetLocationJourneyCount(int locationID) const
{
    float total = 0.0f;
    for (const auto& boat : m_ElementBoats)
    {
        for (const auto& location : boat._LocationData)
        {
            if (location.m_LocationID == locationID)
            {
                total += location.m_JourneyCount;
            }
        }
    }
    return total;
}

void SaveBoatManager::AddBoatLocation(int boatID, int locationID)
{
    if (BoatData* boat = FindBoat(boatID))
    {
        boat->SetLocations(locationID, 1);
        Save();
    }
}

std::optional<SectionData> SaveBoatManager::GetSectionData(int boatID) const
{
    const BoatData* boat = FindBoat(boatID);
    return boat ? std::optional(boat->_SectionData) : std::nullopt;
}

// The order matters: Repair runs on the boat's own copy before Save, so the stored record is the
// repaired one, and the event comes last, so listeners that read the boat back get the new data.
// For a boat that is not owned no event is raised.
void SaveBoatManager::SetSectionData(int boatID, const SectionData& sectionData)
{
    BoatData* boat = FindBoat(boatID);
    if (boat != nullptr)
    {
        boat->SetSectionData(sectionData);
        boat->_SectionData.Repair();
    }
    Save();
    if (boat != nullptr)
    {
        OnSectionDataReplaced.Invoke(boatID);
    }
}

// Reuses the const search. Casting the const away is allowed because this overload runs only on a
// non-const manager, whose boats are not const either.
BoatData* SaveBoatManager::FindBoat(int boatID)
{
    return const_cast<BoatData*>(static_cast<const SaveBoatManager*>(this)->FindBoat(boatID));
}

// The pointer refers to an element of m_ElementBoats and holds only until the vector grows or is
// replaced. Use it within the calling method and do not store it.
const BoatData* SaveBoatManager::FindBoat(int boatID) const
{
    const auto it = std::find_if(m_ElementBoats.begin(), m_ElementBoats.end(),
                                 [boatID](const BoatData& boat) { return boat._ID == boatID; });
    return it == m_ElementBoats.end() ? nullptr : &*it;
}

// Copies the whole list into the stored root type, so the cost of any change grows with the number
// of boats and their data.
void SaveBoatManager::Save() const
{
    SavePreferencesManager::SetClassValue(BOAT_ELEMENTS_KEY, Boat{m_ElementBoats});
}

} // namespace Brelto::Tidewake::Data
