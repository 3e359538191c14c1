/*
 * Loads the owned boats from the preferences into a list, answers questions from that list and
 * writes it back after changes. InitializePreferences has to run first: it salvages a damaged
 * record, reads it and makes the section data consistent. Afterwards most methods look a boat up
 * through FindBoat, change it in place and call Save. Methods without a boat ID parameter work on
 * the selected boat, m_BoatID, or on the whole fleet, and lookups that find no boat return a
 * neutral value instead of failing.
 */
#include "game/Data/SaveBoatManager.h"

#include "game/Data/SavePreferencesManager.h"

#include <algorithm>

namespace Brelto::Tidewake::Data
{

namespace
{
// A fleet record that does not read as a whole loses only the boats that do not read: the whole text is
// kept aside first (never lost) and the record is written again with the boats that read.
void SalvageFleet(const std::string& key)
{
    auto& store = Engine::Preferences::Store();
    const auto text = store.GetString(key);
    // Nothing to salvage when there is no text or when the record reads as a whole.
    if (!text || text->empty() || Engine::Json::FromText<SaveBoatManager::Boat>(*text))
    {
        return;
    }
    const auto value = Engine::Json::Parse(*text);
    const auto boats =
        value && value->is_object() ? value->find("m_BoatsData") : Engine::Json::Value::const_iterator{};
    // The order of these tests matters: for text that is not an object, `boats` is only a
    // placeholder iterator and must not be compared or dereferenced. Without an array of boats
    // nothing can be picked out, so the stored text is left as it is.
    if (!value || !value->is_object() || boats == value->end() || !boats->is_array())
    {
        return;
    }
    SaveBoatManager::Boat kept;
    std::string lost;
    // Each boat is turned back into text and read alone, so one failure does not affect its
    // neighbours. The report counts from 1: failures at indexes 1 and 3 appear as "boat 2: ...;
    // boat 4: ...".
    for (std::size_t index = 0; index < boats->size(); ++index)
    {
        std::string error;
        if (auto boat = Engine::Json::FromText<BoatData>((*boats)[index].dump(), &error))
        {
            kept.m_BoatsData.push_back(std::move(*boat));
        }
        else
        {
            lost +=
                (lost.empty() ? "" : "; ") + std::string("boat ") + std::to_string(index + 1) + ": " + error;
        }
    }
    // Must come before SetClassValue, which overwrites the only stored copy of the original text.
    SavePreferencesManager::SetAside(key, *text,
                                     "only these boats could not be read, the others were kept: " + lost);
    SavePreferencesManager::SetClassValue(key, kept);
}
} // namespace

void SaveBoatManager::InitializePreferences()
{
    m_BoatID = SavePreferencesManager::InitializeIntValue(BOAT_ID_KEY, -1, -1);
    m_CurrentBoatID = SavePreferencesManager::InitializeIntValue(CURRENT_BOAT_ID_KEY, 0, 0);
    // Has to precede the read of the same key below, which takes the record as a whole.
    SalvageFleet(BOAT_ELEMENTS_KEY);
    const auto stored = SavePreferencesManager::InitializeClassValue(BOAT_ELEMENTS_KEY, Boat{});
    m_ElementBoats = stored ? stored->m_BoatsData : std::vector<BoatData>{};
    // A record written by hand or by an older build may lack conditions; the game indexes conditions by
    // the unlocked IDs' positions, so the record is made consistent (and written back) before any use.
    bool repaired = false;
    for (auto& boat : m_ElementBoats)
    {
        // Repair stands on the left of || so that it runs for every boat; the other way round, the
        // first repaired boat would stop the rest from being repaired.
        repaired = boat._SectionData.Repair() || repaired;
    }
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

// Appends without looking for the ID first. If it is already listed, a second entry is created and
// FindBoat keeps returning the earlier one.
void SaveBoatManager::AddBoat(int boatID)
{
    m_ElementBoats.emplace_back(boatID);
    Save();
}

// The ID is not checked against the owned boats. With an ID that is not owned, the getters for the
// selected boat return -1 or an empty name.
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

// -1 means the selected boat is not owned, whereas 0 is the version an owned boat starts with.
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

// Replaces the total instead of adding to it: after 100, a call with 150 stores 150.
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

// Sums voyages over all boats and destinations: one boat with counts 2 and 3 and another with 1
// give 6.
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

// Records one more voyage won at this destination; a first voyage there creates the entry.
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

void SaveBoatManager::SetSectionData(int boatID, const SectionData& sectionData)
{
    BoatData* boat = FindBoat(boatID);
    if (boat != nullptr)
    {
        boat->SetSectionData(sectionData);
        // The caller's data may lack conditions, so it is repaired before it is saved and before
        // listeners read it.
        boat->_SectionData.Repair();
    }
    Save();
    if (boat != nullptr)
    {
        // Raised last, so listeners that reload find the new data both in memory and in the
        // preferences. An unknown boat raises nothing.
        OnSectionDataReplaced.Invoke(boatID);
    }
}

// Reuses the const search. Casting the const away is valid because this overload is only called on
// a non-const manager, whose list may be modified.
BoatData* SaveBoatManager::FindBoat(int boatID)
{
    return const_cast<BoatData*>(static_cast<const SaveBoatManager*>(this)->FindBoat(boatID));
}

// The pointer refers into the vector, so it must not be kept across AddBoat or a reload, which can
// move the boats.
const BoatData* SaveBoatManager::FindBoat(int boatID) const
{
    const auto it = std::find_if(m_ElementBoats.begin(), m_ElementBoats.end(),
                                 [boatID](const BoatData& boat) { return boat._ID == boatID; });
    return it == m_ElementBoats.end() ? nullptr : &*it;
}

void SaveBoatManager::Save() const
{
    SavePreferencesManager::SetClassValue(BOAT_ELEMENTS_KEY, Boat{m_ElementBoats});
}

} // namespace Brelto::Tidewake::Data
