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
        const auto position = static_cast<std::size_t>(found - unlocked.begin());
        const float value = position < maintenances.size() ? maintenances[position] : 1.0f;
        lastOfType[element->GetElementTypeID()] = BaseElementData{element, id, value};
    }
    std::vector<BaseElementData> records;
    for (auto& [type, record] : lastOfType)
    {
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace Brelto::Tidewake::Interfaces
