/*
 * Works out which owned elements of a section are listed for maintenance. One pass over the
 * section's catalogue gathers two maps by type, the elements on board and the last owned one, and
 * a second pass merges them into the result. A section without a manager gives an empty list.
 */
#include "game/Interfaces/Hangar/ElementsInstantiator.h"

#include "game/Elements/ElementManager.h"

#include <algorithm>
#include <map>

namespace Brelto::Tidewake::Interfaces
{

std::vector<ElementsInstantiator::BaseElementData>
ElementsInstantiator::ComputeElements(Data::SectionType sectionType)
{
    const auto* section = Elements::ElementManager::GetElementManager(sectionType);
    if (section == nullptr)
    {
        return {};
    }
    const auto& unlocked = section->GetImprovements();
    const auto& maintenances = section->GetMaintenances();
    // What the boat carries at sea: the overview's slots of the section.
    std::vector<int> onBoard;
    switch (sectionType)
    {
    case Data::SectionType::Structure:
        onBoard = Elements::ElementManager::GetOverviewElements(&Data::SectionData::_StructureData);
        break;
    case Data::SectionType::Acastillage:
        onBoard = Elements::ElementManager::GetOverviewElements(&Data::SectionData::_AcastillageData);
        break;
    case Data::SectionType::Engine:
        onBoard = Elements::ElementManager::GetOverviewElements(&Data::SectionData::_EngineData);
        break;
    case Data::SectionType::Accessory:
        onBoard = Elements::ElementManager::GetOverviewElements(&Data::SectionData::_AccessoryData);
        break;
    }
    // Per type: the owned elements on board, each of them (a part that sails must be repairable), or
    // else the last owned one.
    std::map<int, std::vector<BaseElementData>> carried;
    std::map<int, BaseElementData> lastOfType;
    for (const auto& element : section->GetElements())
    {
        if (!element)
        {
            continue;
        }
        const int id = element->_ElementImprovementData().m_ID;
        const auto found = std::find(unlocked.begin(), unlocked.end(), id);
        if (found == unlocked.end())
        {
            continue;
        }
        // Improvements and maintenances run in parallel: the id's place in the first is the index
        // of its condition in the second. With ids {4, 9} and conditions {0.5}, id 9 has no entry
        // and counts as 1.0.
        const auto position = static_cast<std::size_t>(found - unlocked.begin());
        const float value = position < maintenances.size() ? maintenances[position] : 1.0f;
        const BaseElementData record{element, id, value};
        // Overwritten by each later owned element of the type, so the last in catalogue order
        // remains.
        lastOfType[element->GetElementTypeID()] = record;
        if (std::find(onBoard.begin(), onBoard.end(), id) != onBoard.end())
        {
            carried[element->GetElementTypeID()].push_back(record);
        }
    }
    std::vector<BaseElementData> records;
    // Every type on board is also in lastOfType, so walking this map misses none, and its sorted
    // keys give the type order. If a type owns 1, 2 and 3 and carries 1 and 2, then 1 and 2 are
    // listed and 3 is not.
    for (auto& [type, record] : lastOfType)
    {
        const auto aboard = carried.find(type);
        if (aboard == carried.end())
        {
            records.push_back(std::move(record));
            continue;
        }
        for (auto& carriedRecord : aboard->second)
        {
            records.push_back(std::move(carriedRecord));
        }
    }
    return records;
}

} // namespace Brelto::Tidewake::Interfaces
