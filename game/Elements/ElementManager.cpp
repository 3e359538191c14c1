/*
 * Holds the four section managers of the one boat in use as static state and answers questions
 * about the whole boat by adding up their cached results. Initialization loads the player's saved
 * boat, InitializationMission a state passed in by the caller; both go through Load, which
 * installs all four sections or none. Changes are written to the save first and then read back
 * into the section concerned. While a mission boat is loaded, UnlockElement and
 * UpdateMaintenanceElement do nothing.
 */
#include "game/Elements/ElementManager.h"

#include "game/Boats/BoatScriptableObject.h"
#include "game/Elements/BoatCondition.h"
#include "game/Game/LibraryManager.h"

namespace Brelto::Tidewake::Elements
{

namespace
{
// The whole-boat sums walk this list, so a section type left out of it would be missing from every
// boat total without any error.
constexpr Data::SectionType SECTIONS[] = {Data::SectionType::Structure, Data::SectionType::Acastillage,
                                          Data::SectionType::Engine, Data::SectionType::Accessory};

// Adds up one ElementValues getter over the sections. Sections that are not loaded are skipped, so
// without a boat the result is a default ElementValues.
template <typename Read> ElementValues SumSections(Read read)
{
    ElementValues total;
    for (const auto section : SECTIONS)
    {
        if (const auto* manager = ElementManager::GetElementManager(section))
        {
            total.AddValues(read(*manager));
        }
    }
    return total;
}

template <typename Read> int CountSections(Read read)
{
    int total = 0;
    for (const auto section : SECTIONS)
    {
        if (const auto* manager = ElementManager::GetElementManager(section))
        {
            total += read(*manager);
        }
    }
    return total;
}

// Gives 0 for a section that is not loaded, so callers cannot tell that apart from a real count of
// 0.
template <typename Read> int CountSection(Data::SectionType sectionType, Read read)
{
    const auto* manager = ElementManager::GetElementManager(sectionType);
    return manager ? read(*manager) : 0;
}
} // namespace

// Null while there is no SaveManager; callers have to check.
Data::SaveBoatManager* ElementManager::Boats()
{
    auto* save = Data::SaveManager::Instance();
    return save ? save->_SaveBoatManager() : nullptr;
}

Data::SaveMissionManager* ElementManager::Missions()
{
    auto* save = Data::SaveManager::Instance();
    return save ? save->_SaveMissionManager() : nullptr;
}

void ElementManager::Initialization(int boatID)
{
    m_IsMission = false;
    m_BoatID = boatID;
    // Initialization runs again for every boat change and from the handler itself, so it
    // subscribes only when no subscription is active; otherwise one replacement would be handled
    // several times.
    if (!m_SectionDataReplacedSubscription.IsActive())
    {
        m_SectionDataReplacedSubscription = Data::SaveBoatManager::OnSectionDataReplaced.Subscribe(
            &ElementManager::SaveBoatManager_OnSectionDataReplaced);
    }
    auto* boats = Boats();
    const auto sectionData = boats ? boats->GetSectionData(boatID) : std::nullopt;
    if (!sectionData)
    {
        Reset();
        // Reset has set the id to -1. It is put back so that m_BoatID still names the boat asked
        // for, though no section is loaded.
        m_BoatID = boatID;
        return;
    }
    Load(boatID, *sectionData);
}

// Loads a boat from the given state instead of the save. The flag set here also makes the
// replacement handler ignore changes to saved boats, which would otherwise overwrite the mission's
// sections.
void ElementManager::InitializationMission(int boatID, const Data::SectionData& sectionData)
{
    m_IsMission = true;
    Load(boatID, sectionData);
}

void ElementManager::Reset()
{
    m_BoatID = -1;
    m_IsMission = false;
    // Ends the handling of replaced records too; the next Initialization subscribes again.
    m_SectionDataReplacedSubscription.Reset();
    m_StructureElementManager.reset();
    m_AcastillageElementManager.reset();
    m_EngineElementManager.reset();
    m_AccessoryElementManager.reset();
}

// Looks up the boat's list for each section and builds new section managers from them. Pointers
// obtained earlier from GetElementManager are invalid afterwards, as the old managers are
// destroyed on success and on failure alike.
void ElementManager::Load(int boatID, const Data::SectionData& sectionData)
{
    auto* library = Game::LibraryManager::Instance();
    const Boats::BoatScriptableObject* boat = library ? library->GetBoat(boatID) : nullptr;
    // Returns the first list of the wanted section, or null when the boat is unknown or has none.
    const auto listOf =
        [boat](Data::SectionType section) -> std::shared_ptr<const ImprovementBoatScriptableObject>
    {
        if (boat == nullptr)
        {
            return nullptr;
        }
        for (const auto& list : boat->m_ImprovementBoats)
        {
            if (list->m_SectionType == section)
            {
                return list;
            }
        }
        return nullptr;
    };
    auto structure = listOf(Data::SectionType::Structure);
    auto acastillage = listOf(Data::SectionType::Acastillage);
    auto engine = listOf(Data::SectionType::Engine);
    auto accessory = listOf(Data::SectionType::Accessory);
    // A boat that is no longer in the catalogue (or lacks a section list) is not loaded half-way: the
    // readers see no boat rather than a mix of this boat and the previous one.
    if (!structure || !acastillage || !engine || !accessory)
    {
        Reset();
        return;
    }
    m_StructureElementManager =
        std::make_unique<StructureElementManager>(sectionData._StructureData, structure);
    m_AcastillageElementManager =
        std::make_unique<AcastillageElementManager>(sectionData._AcastillageData, acastillage);
    m_EngineElementManager = std::make_unique<EngineElementManager>(sectionData._EngineData, engine);
    m_AccessoryElementManager =
        std::make_unique<AccessoryElementManager>(sectionData._AccessoryData, accessory);
}

// Copies one section's state from the save and recomputes it in place, so pointers to its manager
// stay valid. If the section or the record is missing, nothing changes.
void ElementManager::Refresh(Data::SectionType sectionType)
{
    auto* boats = Boats();
    auto* manager = GetElementManager(sectionType);
    const auto sectionData = boats ? boats->GetSectionData(m_BoatID) : std::nullopt;
    if (manager != nullptr && sectionData)
    {
        manager->Initialization(*sectionData->Get(sectionType));
    }
}

void ElementManager::SaveBoatManager_OnSectionDataReplaced(int boatID)
{
    // Replacements of other boats are of no concern here. For the loaded one the whole boat is
    // read again, since the event tells only the boat and not which section changed.
    if (!m_IsMission && boatID == m_BoatID && IsLoaded())
    {
        Initialization(boatID);
    }
}

// The returned manager stays owned by this class. It is null until a boat is loaded, and for a
// value outside the four sections.
BaseElementManager* ElementManager::GetElementManager(Data::SectionType sectionType)
{
    switch (sectionType)
    {
    case Data::SectionType::Structure:
        return m_StructureElementManager.get();
    case Data::SectionType::Acastillage:
        return m_AcastillageElementManager.get();
    case Data::SectionType::Engine:
        return m_EngineElementManager.get();
    case Data::SectionType::Accessory:
        return m_AccessoryElementManager.get();
    }
    return nullptr;
}

ElementValues ElementManager::GetBoatElementTypeValue()
{
    return SumSections([](const BaseElementManager& m) { return m.GetElementsTypeValue(); });
}

ElementValues ElementManager::GetBoatElementTypeMaxValue()
{
    return SumSections([](const BaseElementManager& m) { return m.GetElementsTypeMaxValue(); });
}

ElementValues ElementManager::GetBoatElementValue()
{
    return SumSections([](const BaseElementManager& m) { return m.GetElementsValue(); });
}

ElementValues ElementManager::GetBoatElementTotalValue()
{
    return SumSections([](const BaseElementManager& m) { return m.GetElementsTotalValue(); });
}

ElementValues ElementManager::GetBoatElementUnlockableValue()
{
    return SumSections([](const BaseElementManager& m) { return m.GetElementsUnlockableValue(); });
}

// Returns a copy, empty when the section is not loaded.
std::vector<std::string> ElementManager::GetElementsGroupsKey(Data::SectionType sectionType)
{
    const auto* manager = GetElementManager(sectionType);
    return manager ? manager->GetGroupsKey() : std::vector<std::string>{};
}

int ElementManager::GetElementsCount(Data::SectionType sectionType)
{
    return CountSection(sectionType, [](const BaseElementManager& m) { return m.GetElementCount(); });
}

int ElementManager::GetElementsMaxCount(Data::SectionType sectionType)
{
    return CountSection(sectionType, [](const BaseElementManager& m) { return m.GetElementMaxCount(); });
}

int ElementManager::GetBoatElementsCount()
{
    return CountSections([](const BaseElementManager& m) { return m.GetElementCount(); });
}

int ElementManager::GetBoatElementsMaxCount()
{
    return CountSections([](const BaseElementManager& m) { return m.GetElementMaxCount(); });
}

bool ElementManager::IsAllElementImproved()
{
    // Without the IsLoaded test, no boat at all would compare 0 with 0 and count as fully
    // improved.
    return IsLoaded() && GetBoatElementsCount() == GetBoatElementsMaxCount();
}

int ElementManager::GetElementDestroyCount(Data::SectionType sectionType)
{
    return CountSection(sectionType, [](const BaseElementManager& m) { return m.GetDestroyCount(); });
}

int ElementManager::GetElementWearCount(Data::SectionType sectionType)
{
    return CountSection(sectionType, [](const BaseElementManager& m) { return m.GetWearCount(); });
}

int ElementManager::GetElementAllDestroyCount()
{
    return CountSections([](const BaseElementManager& m) { return m.GetDestroyCount(); });
}

int ElementManager::GetElementAllWearCount()
{
    return CountSections([](const BaseElementManager& m) { return m.GetWearCount(); });
}

float ElementManager::GetBoatConditionShare()
{
    float shares = 0.0f;
    int parts = 0;
    for (const auto section : SECTIONS)
    {
        if (const auto* manager = GetElementManager(section))
        {
            shares += manager->GetConditionShares();
            parts += manager->GetPartCount();
        }
    }
    return BoatCondition::Share(shares, parts);
}

// Records an improvement in the save and brings the section's cached values up to date. It returns
// silently for a mission boat, a section that is not loaded or a missing save.
void ElementManager::UnlockElement(Data::SectionType sectionType, int elementID, int typeID)
{
    auto* boats = Boats();
    if (m_IsMission || GetElementManager(sectionType) == nullptr || boats == nullptr)
    {
        return;
    }
    // Each section is a different member of SectionData, so the pointer to member tells the save
    // which one to change.
    switch (sectionType)
    {
    case Data::SectionType::Structure:
        boats->AddImprovementElement(m_BoatID, elementID, typeID, &Data::SectionData::_StructureData);
        break;
    case Data::SectionType::Acastillage:
        boats->AddImprovementElement(m_BoatID, elementID, typeID, &Data::SectionData::_AcastillageData);
        break;
    case Data::SectionType::Engine:
        boats->AddImprovementElement(m_BoatID, elementID, typeID, &Data::SectionData::_EngineData);
        break;
    case Data::SectionType::Accessory:
        boats->AddImprovementElement(m_BoatID, elementID, typeID, &Data::SectionData::_AccessoryData);
        break;
    }
    // The manager works on its own copy of the state, so without this the getters would go on
    // giving the values from before the change.
    Refresh(sectionType);
}

// Takes the same path as UnlockElement, with the same cases in which nothing happens, but stores a
// maintenance value for the element.
void ElementManager::UpdateMaintenanceElement(Data::SectionType sectionType, int elementID, float value)
{
    auto* boats = Boats();
    if (m_IsMission || GetElementManager(sectionType) == nullptr || boats == nullptr)
    {
        return;
    }
    switch (sectionType)
    {
    case Data::SectionType::Structure:
        boats->UpdateMaintenanceElement(m_BoatID, elementID, &Data::SectionData::_StructureData, value);
        break;
    case Data::SectionType::Acastillage:
        boats->UpdateMaintenanceElement(m_BoatID, elementID, &Data::SectionData::_AcastillageData, value);
        break;
    case Data::SectionType::Engine:
        boats->UpdateMaintenanceElement(m_BoatID, elementID, &Data::SectionData::_EngineData, value);
        break;
    case Data::SectionType::Accessory:
        boats->UpdateMaintenanceElement(m_BoatID, elementID, &Data::SectionData::_AccessoryData, value);
        break;
    }
    // Condition, wear and destroy counts come from the cached aggregate, so they show the new
    // value only after this.
    Refresh(sectionType);
}

} // namespace Brelto::Tidewake::Elements
