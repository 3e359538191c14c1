#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Json/JsonRecord.h"
#include "game/Data/BoatData.h"
#include "game/Data/SectionData.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Brelto::Tidewake::Data
{

// Everything the player owns in boats: the owned boats in the order obtained, the one selected in the
// hangar, and each boat's saved state. Every change rewrites the whole list under "BoatElements" at once.
class SaveBoatManager : public Engine::Component
{
public:
    static constexpr const char* BOAT_ID_KEY = "BoatID";
    static constexpr const char* CURRENT_BOAT_ID_KEY = "CurrentBoatID";
    static constexpr const char* BOAT_ELEMENTS_KEY = "BoatElements";

    // The stored root of "BoatElements".
    struct Boat
    {
        std::vector<BoatData> m_BoatsData;
        bool operator==(const Boat&) const = default;
        ENGINE_JSON_RECORD(Boat, m_BoatsData)
    };

    template <typename T> using Section = SectionData::Section<T>;

    // Raised with the boat's ID after its whole section data was replaced, so that whoever reads the boat's
    // element state reloads it instead of going on with the record it had before.
    static inline Engine::Event<int> OnSectionDataReplaced;

    void InitializePreferences();
    void Initialization() { InitializePreferences(); }

    int BoatID() const { return m_BoatID; }
    int CurrentBoatID() const { return m_CurrentBoatID; }
    const std::vector<BoatData>& ElementBoats() const { return m_ElementBoats; }

    std::vector<int> GetUnlockedBoats() const;
    bool IsBoatUnlocked(int boatID) const { return FindBoat(boatID) != nullptr; }
    void AddBoat(int boatID);
    void SetBoatID(int ID);
    void SetCurrentBoatID(int ID);
    void SetBoatVersion(int boatID, int version);
    int GetBoatVersion() const;
    float GetMilles(int boatID) const;
    float GetAllMilles() const;
    void UpdateMilles(int boatID, float millesValue);
    int GetLocationBoat() const;
    void UpdateLocationBoat(int boatID, int locationID);
    int GetBoatCountPerLocationID(int locationID) const;
    std::string GetBoatName() const;
    void UpdateBoatName(int boatID, const std::string& boatName);
    float GetAllBoatAllLocationCount() const;
    float GetLocationJourneyCount(int locationID) const;
    void AddBoatLocation(int boatID, int locationID);
    // A copy of the boat's section data; nothing when the boat is not owned.
    std::optional<SectionData> GetSectionData(int boatID) const;
    void SetSectionData(int boatID, const SectionData& sectionData);

    template <typename T>
    void AddImprovementElement(int boatID, int elementID, int typeID, Section<T> section)
    {
        if (BoatData* boat = FindBoat(boatID))
        {
            SectionData::AddImprovementData(elementID, typeID, boat->_SectionData.*section);
            Save();
        }
    }
    // Throws std::out_of_range, saving nothing, when the element is not unlocked on that boat.
    template <typename T> void UpdateMaintenanceElement(int boatID, int ID, Section<T> section, float value)
    {
        if (BoatData* boat = FindBoat(boatID))
        {
            SectionData::UpdateMaintenanceData(ID, boat->_SectionData.*section, value);
            Save();
        }
    }
    template <typename T> std::optional<std::vector<int>> GetImprovementElements(Section<T> section) const
    {
        const BoatData* boat = FindBoat(m_BoatID);
        return boat ? std::optional((boat->_SectionData.*section)._Improvements) : std::nullopt;
    }
    template <typename T> std::optional<T> GetMaintenanceElements(int boatID, Section<T> section) const
    {
        const BoatData* boat = FindBoat(boatID);
        return boat ? std::optional(boat->_SectionData.*section) : std::nullopt;
    }
    template <typename T> bool IsElementTypeIDExist(int ID, Section<T> section) const
    {
        const BoatData* boat = FindBoat(m_BoatID);
        if (boat == nullptr)
        {
            return false;
        }
        const auto& types = (boat->_SectionData.*section)._ElementTypeIDs;
        return std::find(types.begin(), types.end(), ID) != types.end();
    }
    template <typename T> std::optional<std::vector<int>> GetOverviewElements(Section<T> section) const
    {
        const BoatData* boat = FindBoat(m_BoatID);
        return boat ? std::optional((boat->_SectionData.*section)._Overviews) : std::nullopt;
    }
    // Without a selected boat nothing changes and nothing is written.
    template <typename T> void UpdateOverviewElement(int index, int ID, Section<T> section)
    {
        if (BoatData* boat = FindBoat(m_BoatID))
        {
            SectionData::UpdateOverviewData(index, ID, boat->_SectionData.*section);
            Save();
        }
    }
    template <typename T> std::vector<int> GetNewElements(Section<T> section) const
    {
        const BoatData* boat = FindBoat(m_BoatID);
        return boat ? (boat->_SectionData.*section)._NewElementIDs : std::vector<int>{};
    }
    template <typename T> void RemoveNewElementID(int ID, Section<T> section)
    {
        if (BoatData* boat = FindBoat(m_BoatID))
        {
            SectionData::RemoveNewElementID(ID, boat->_SectionData.*section);
            Save();
        }
    }

private:
    BoatData* FindBoat(int boatID);
    const BoatData* FindBoat(int boatID) const;
    void Save() const;

    int m_BoatID = -1;
    int m_CurrentBoatID = 0;
    std::vector<BoatData> m_ElementBoats;
};

} // namespace Brelto::Tidewake::Data
