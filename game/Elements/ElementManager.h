#pragma once

#include "engine/Core/Event.h"
#include "game/Data/Enumerations.h"
#include "game/Data/SaveBoatManager.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SaveMissionManager.h"
#include "game/Data/SectionData.h"
#include "game/Elements/AcastillageElementManager.h"
#include "game/Elements/AccessoryElementManager.h"
#include "game/Elements/BaseElementManager.h"
#include "game/Elements/ElementValues.h"
#include "game/Elements/EngineElementManager.h"
#include "game/Elements/StructureElementManager.h"
#include "game/Gameplay/LevelMission.h"

#include <memory>
#include <string>
#include <vector>

namespace Brelto::Tidewake::Elements
{

// The one entry for reading and changing the element state of the boat in use: the player's boat
// selected in the hangar, or a mission's boat while a mission is prepared and sailed (then nothing is
// written to the player's boats). A boat the catalogue or the save does not know loads no section, so every
// read gives none or 0.
class ElementManager
{
public:
    template <typename T> using Section = Data::SectionData::Section<T>;

    static void Initialization(int boatID);
    static void InitializationMission(int boatID, const Data::SectionData& sectionData);
    // Forgets the loaded boat, as when the game starts (no section loaded afterwards).
    static void Reset();

    static int BoatID() { return m_BoatID; }
    static bool IsMission() { return m_IsMission; }
    // Whether a boat's sections are loaded.
    static bool IsLoaded() { return m_StructureElementManager != nullptr; }

    static BaseElementManager* GetElementManager(Data::SectionType sectionType);
    static ElementValues GetBoatElementTypeValue();
    static ElementValues GetBoatElementTypeMaxValue();
    static ElementValues GetBoatElementValue();
    static ElementValues GetBoatElementTotalValue();
    static ElementValues GetBoatElementUnlockableValue();
    static std::vector<std::string> GetElementsGroupsKey(Data::SectionType sectionType);
    static int GetElementsCount(Data::SectionType sectionType);
    static int GetElementsMaxCount(Data::SectionType sectionType);
    static int GetBoatElementsCount();
    static int GetBoatElementsMaxCount();
    static bool IsAllElementImproved();
    static int GetElementDestroyCount(Data::SectionType sectionType);
    static int GetElementWearCount(Data::SectionType sectionType);
    static int GetElementAllDestroyCount();
    static int GetElementAllWearCount();
    // The boat's overall condition (BoatCondition) over every loaded section.
    static float GetBoatConditionShare();

    template <typename T> static std::vector<int> GetOverviewElements(Section<T> section)
    {
        if (m_IsMission)
        {
            auto* missions = Missions();
            return missions ? missions->GetOverviewElements(Gameplay::LevelMission::m_MissionIndex, section)
                            : std::vector<int>{};
        }
        auto* boats = Boats();
        return boats ? boats->GetOverviewElements(section).value_or(std::vector<int>{}) : std::vector<int>{};
    }
    template <typename T> static void UpdateOverviewElement(int index, int ID, Section<T> section)
    {
        if (m_IsMission)
        {
            if (auto* missions = Missions())
            {
                missions->UpdateOverviewElement(Gameplay::LevelMission::m_MissionIndex, index, ID, section);
            }
        }
        else if (auto* boats = Boats())
        {
            boats->UpdateOverviewElement(index, ID, section);
        }
    }
    template <typename T> static bool IsElementTypeIDExist(int elementTypeID, Section<T> section)
    {
        if (m_IsMission)
        {
            auto* missions = Missions();
            return missions && missions->IsElementTypeIDExist(Gameplay::LevelMission::m_MissionIndex,
                                                              elementTypeID, section);
        }
        auto* boats = Boats();
        return boats && boats->IsElementTypeIDExist(elementTypeID, section);
    }
    template <typename T> static std::vector<int> GetNewElements(Section<T> section)
    {
        if (m_IsMission)
        {
            auto* missions = Missions();
            return missions ? missions->GetNewElements(Gameplay::LevelMission::m_MissionIndex, section)
                            : std::vector<int>{};
        }
        auto* boats = Boats();
        return boats ? boats->GetNewElements(section) : std::vector<int>{};
    }
    template <typename T> static void RemoveNewElementID(int ID, Section<T> section)
    {
        if (m_IsMission)
        {
            if (auto* missions = Missions())
            {
                missions->RemoveNewElementID(Gameplay::LevelMission::m_MissionIndex, ID, section);
            }
        }
        else if (auto* boats = Boats())
        {
            boats->RemoveNewElementID(ID, section);
        }
    }

    // Records an improvement purchase on the player's boat; nothing while a mission boat is loaded.
    static void UnlockElement(Data::SectionType sectionType, int elementID, int typeID);
    // Sets an element's condition on the player's boat; nothing while a mission boat is loaded. Throws
    // std::out_of_range, saving nothing, when the element is not unlocked.
    static void UpdateMaintenanceElement(Data::SectionType sectionType, int elementID, float value);

private:
    static Data::SaveBoatManager* Boats();
    static Data::SaveMissionManager* Missions();
    static void Load(int boatID, const Data::SectionData& sectionData);
    // Takes the player's saved record of one section anew after a change through the save manager.
    static void Refresh(Data::SectionType sectionType);
    static void SaveBoatManager_OnSectionDataReplaced(int boatID);

    static inline int m_BoatID = -1;
    static inline std::unique_ptr<StructureElementManager> m_StructureElementManager;
    static inline std::unique_ptr<AcastillageElementManager> m_AcastillageElementManager;
    static inline std::unique_ptr<EngineElementManager> m_EngineElementManager;
    static inline std::unique_ptr<AccessoryElementManager> m_AccessoryElementManager;
    static inline bool m_IsMission = false;
    static inline Engine::Subscription m_SectionDataReplacedSubscription;
};

} // namespace Brelto::Tidewake::Elements
