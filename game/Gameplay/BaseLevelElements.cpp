/*
 * Works out which elements of a boat section come on board. GetSectionOnBoard gathers the
 * section's unlocked elements and its overview slots, and FilledSlots then walks the slots and
 * resolves each ID through ParameterOf. The helpers are static and keep no state between calls.
 */
#include "game/Gameplay/BaseLevelElements.h"

#include "game/Elements/ElementManager.h"

#include <algorithm>

namespace Brelto::Tidewake::Gameplay
{

std::vector<BaseLevelElements::ElementParameter> BaseLevelElements::GetElementsUnlocked(
    const std::vector<int>& unlocked,
    const std::vector<std::shared_ptr<const Elements::ElementScriptableObject>>& elements)
{
    std::vector<ElementParameter> parameters;
    for (const auto& element : elements)
    {
        if (element == nullptr)
        {
            continue;
        }
        const auto& improvement = element->m_ElementImprovementData;
        // The outer loop sets the order: elements 1, 2, 3 with unlocked IDs 3, 1 give 1, 3.
        if (std::find(unlocked.begin(), unlocked.end(), improvement.m_ID) != unlocked.end())
        {
            parameters.push_back({element, improvement.m_ID, improvement.m_Rank, 0.0f});
        }
    }
    return parameters;
}

BaseLevelElements::SectionOnBoard BaseLevelElements::GetSectionOnBoard(Data::SectionType sectionType)
{
    using Elements::ElementManager;
    SectionOnBoard section;
    if (const Elements::BaseElementManager* manager = ElementManager::GetElementManager(sectionType))
    {
        section.m_Unlocked = GetElementsUnlocked(manager->GetImprovements(), manager->GetElements());
    }
    // The member pointer selects which part of the section data the slots are read from; a value
    // that matches no case leaves them empty.
    switch (sectionType)
    {
    case Data::SectionType::Structure:
        section.m_Overviews = ElementManager::GetOverviewElements(&Data::SectionData::_StructureData);
        break;
    case Data::SectionType::Acastillage:
        section.m_Overviews = ElementManager::GetOverviewElements(&Data::SectionData::_AcastillageData);
        break;
    case Data::SectionType::Engine:
        section.m_Overviews = ElementManager::GetOverviewElements(&Data::SectionData::_EngineData);
        break;
    case Data::SectionType::Accessory:
        section.m_Overviews = ElementManager::GetOverviewElements(&Data::SectionData::_AccessoryData);
        break;
    }
    return section;
}

BaseLevelElements::ElementParameter
BaseLevelElements::ParameterOf(const std::vector<ElementParameter>& unlocked, int ID)
{
    for (const ElementParameter& parameter : unlocked)
    {
        if (parameter._ID == ID)
        {
            return parameter;
        }
    }
    return {};
}

std::vector<BaseLevelElements::ElementParameter> BaseLevelElements::FilledSlots(const SectionOnBoard& section,
                                                                                std::size_t first)
{
    std::vector<ElementParameter> parameters;
    for (std::size_t slot = first; slot < section.m_Overviews.size(); ++slot)
    {
        // Slots 5, -1, 8 with first = 1 give only the parameter of 8. A slot whose ID is not
        // unlocked still adds an empty parameter, so callers have to expect one.
        if (section.m_Overviews[slot] != -1)
        {
            parameters.push_back(ParameterOf(section.m_Unlocked, section.m_Overviews[slot]));
        }
    }
    return parameters;
}

} // namespace Brelto::Tidewake::Gameplay
