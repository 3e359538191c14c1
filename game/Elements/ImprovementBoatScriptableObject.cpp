/*
 * Loads one section's element list of a boat, checks its content and sums its element values for a
 * saved state. Loading keeps the authored order, because an element's position serves as its ID in
 * the saved data. For the aggregate, GetElementValues has ComputeElementValues split the list into
 * parallel vectors, then uses the positions from GetElementsTypeIDs to pick the part in use of
 * each type out of them. Validate is a separate pass that returns problems instead of throwing.
 * The aggregate keeps nothing between calls, so it depends only on the list and the two saved
 * vectors.
 */
#include "game/Elements/ImprovementBoatScriptableObject.h"

#include "game/Data/EnumerationNames.h"
#include "game/Elements/BoatCondition.h"

#include <algorithm>
#include <stdexcept>

namespace Brelto::Tidewake::Elements
{

namespace
{
// Gives the first match, or -1 when the value is absent, so an ID saved twice uses the condition
// at its first position.
int IndexOf(const std::vector<int>& values, int value)
{
    const auto it = std::find(values.begin(), values.end(), value);
    return it == values.end() ? -1 : static_cast<int>(it - values.begin());
}

ElementValues Sum(const std::vector<ElementValues>& values)
{
    ElementValues total;
    for (const auto& value : values)
    {
        total.AddValues(value);
    }
    return total;
}

// The same integer names a different type in each section, so the section picks the enumeration
// for the cast. A section value outside the cases falls back to the plain number.
std::string TypeName(Data::SectionType section, int type)
{
    switch (section)
    {
    case Data::SectionType::Structure:
        return Data::EnumerationNames::Name(static_cast<Data::StructureType>(type));
    case Data::SectionType::Acastillage:
        return Data::EnumerationNames::Name(static_cast<Data::SailType>(type));
    case Data::SectionType::Engine:
        return Data::EnumerationNames::Name(static_cast<Data::EngineType>(type));
    case Data::SectionType::Accessory:
        return Data::EnumerationNames::Name(static_cast<Data::AccessoryType>(type));
    }
    return std::to_string(type);
}
} // namespace

std::shared_ptr<ImprovementBoatScriptableObject>
ImprovementBoatScriptableObject::FromAsset(const Engine::AssetReader& reader,
                                           const ElementScriptableObject::ElementResolver& resolve)
{
    auto list = std::make_shared<ImprovementBoatScriptableObject>();
    list->m_Name = reader.Get<std::string>("name", "");
    list->m_SectionType = Data::EnumerationNames::Read<Data::SectionType>(reader, "m_SectionType");
    // An empty list of group keys passes here, but Validate then reports each element, since no
    // group index can be in range.
    list->m_GroupsKey = reader.GetList<std::string>("m_GroupsKey", {});
    const auto names = reader.GetList<std::string>("m_Elements");
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        const std::string field = "m_Elements[" + std::to_string(i) + "]";
        // The resolver throws when a name does not resolve, so the result is used without a null
        // check.
        auto element = resolve(names[i], reader, reader.FieldPath(field));
        // The aggregates read each element's type as its section's enumeration: a foreign class would mix
        // enumerations, so it is refused here rather than summed wrongly.
        if (element->GetSectionType() != list->m_SectionType)
        {
            reader.Fail(field, "\"" + names[i] + "\" is a " + element->ClassName() +
                                   ", not an element of the " +
                                   Data::EnumerationNames::Name(list->m_SectionType) + " section");
        }
        list->m_Elements.push_back(std::move(element));
    }
    return list;
}

// Walks the list in order, so the four vectors for unlocked elements follow list order, not the
// order of the saved IDs. With saved IDs {2, 0} and conditions {0.5, 1.0}, index 0 holds element 0
// with 1.0 and index 1 holds element 2 with 0.5. Saved IDs beyond the end of the list are ignored.
ImprovementBoatScriptableObject::ComputedValues
ImprovementBoatScriptableObject::ComputeElementValues(const ElementList& elements,
                                                      const std::vector<int>& unlockedIDElements,
                                                      const std::vector<float>& maintenanceElements)
{
    ComputedValues computed;
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        const auto& element = elements[i];
        const ElementValues value = element->GetElementValues();
        const int position = IndexOf(unlockedIDElements, static_cast<int>(i));
        if (position >= 0)
        {
            // Spare conditions do no harm, but an unlocked element without one stops the whole
            // computation.
            if (static_cast<std::size_t>(position) >= maintenanceElements.size())
            {
                throw std::out_of_range("element " + std::to_string(i) +
                                        " is unlocked but has no condition (" +
                                        std::to_string(maintenanceElements.size()) + " conditions saved)");
            }
            const float condition = maintenanceElements[static_cast<std::size_t>(position)];
            // These four pushes belong together: GetElementValues reads the vectors with one
            // shared index, so skipping one would pair an element with another's condition.
            computed.m_UnlockedMaintenances.push_back(condition);
            computed.m_WeightedValues.push_back(
                ElementValues{value.m_PerformanceValue * condition, value.m_ComfortValue * condition});
            computed.m_UnlockedValues.push_back(value);
            computed.m_UnlockedElements.push_back(element);
        }
        else
        {
            const auto& parent = element->m_ElementImprovementData.m_UnlockableElement;
            bool unlockable = parent == nullptr;
            if (!unlockable)
            {
                // Only the direct prerequisite counts, matched by pointer; its position in the
                // list is the ID looked up in the saved data. A prerequisite outside this list
                // leaves the element locked.
                const auto parentIt = std::find(elements.begin(), elements.end(), parent);
                unlockable = parentIt != elements.end() &&
                             IndexOf(unlockedIDElements, static_cast<int>(parentIt - elements.begin())) >= 0;
            }
            if (unlockable)
            {
                computed.m_UnlockableValues.push_back(value);
            }
        }
        computed.m_AllValues.push_back(value);
    }
    return computed;
}

// Walking from the end makes the later element of a type win. Types {0, 1, 0, 1, 2} give the
// positions {4, 3, 2}: positions 1 and 0 repeat types already chosen. A type with no element gives
// no position, and an empty list gives an empty result.
std::vector<int> ImprovementBoatScriptableObject::GetElementsTypeIDs(
    const ElementList& typeElements, const std::function<int(const ElementScriptableObject&)>& enumGetter,
    int typeCount)
{
    std::vector<int> chosenTypes;
    std::vector<int> positions;
    // The index is signed so that the loop can end below 0; an empty list starts at -1 and is
    // skipped.
    for (int k = static_cast<int>(typeElements.size()) - 1; k >= 0; --k)
    {
        const int type = enumGetter(*typeElements[static_cast<std::size_t>(k)]);
        if (std::find(chosenTypes.begin(), chosenTypes.end(), type) == chosenTypes.end())
        {
            chosenTypes.push_back(type);
            positions.push_back(k);
        }
        if (static_cast<int>(chosenTypes.size()) == typeCount)
        {
            break;
        }
    }
    return positions;
}

// Collects problems instead of stopping at the first, so one element can be reported several
// times.
std::vector<Engine::AssetError> ImprovementBoatScriptableObject::Validate(const std::string& file,
                                                                          const std::string& path) const
{
    std::vector<Engine::AssetError> problems;
    const auto at = [&path](std::size_t i, const std::string& field)
    {
        return path + ".m_Elements[" + std::to_string(i) + "]" + (field.empty() ? "" : "." + field);
    };
    const std::size_t fixedCount = m_SectionType == Data::SectionType::Structure ? 4 : 2;
    if (m_Elements.size() < fixedCount)
    {
        problems.emplace_back(file, path + ".m_Elements",
                              "holds " + std::to_string(m_Elements.size()) +
                                  " elements; a new boat owns the first " + std::to_string(fixedCount) +
                                  " of this section");
    }
    for (std::size_t i = 0; i < m_Elements.size(); ++i)
    {
        const auto& element = *m_Elements[i];
        const auto& data = element.m_ElementImprovementData;
        if (data.m_ID != static_cast<int>(i))
        {
            problems.emplace_back(file, at(i, ""),
                                  "\"" + element.Name() + "\" has the ID " + std::to_string(data.m_ID) +
                                      " but stands at position " + std::to_string(i));
        }
        // In the starting positions the type's integer value must equal the position, so position
        // 1 needs type 1. Later positions may hold any type of the section.
        if (i < fixedCount && element.GetElementTypeID() != static_cast<int>(i))
        {
            problems.emplace_back(file, at(i, ""),
                                  "\"" + element.Name() + "\" is of type " +
                                      TypeName(m_SectionType, element.GetElementTypeID()) +
                                      "; a new boat owns this position, which must be of type " +
                                      TypeName(m_SectionType, static_cast<int>(i)));
        }
        if (i < fixedCount && data.m_UnlockableElement != nullptr)
        {
            problems.emplace_back(file, at(i, ""),
                                  "\"" + element.Name() +
                                      "\" is a starting element and cannot have a prerequisite");
        }
        // The negative test comes first, because the cast would turn a negative index into a huge
        // one. Three group keys allow the indices 0 to 2.
        if (data.m_GroupIndex < 0 || static_cast<std::size_t>(data.m_GroupIndex) >= m_GroupsKey.size())
        {
            problems.emplace_back(file, at(i, ""),
                                  "\"" + element.Name() + "\" has the group index " +
                                      std::to_string(data.m_GroupIndex) + " but the list has " +
                                      std::to_string(m_GroupsKey.size()) + " group keys");
        }
        if (const auto& parent = data.m_UnlockableElement)
        {
            // An element that requires itself is found at its own position and reported as not
            // coming first. As accepted links lead only to lower positions, prerequisites cannot
            // form a loop.
            const auto it = std::find(m_Elements.begin(), m_Elements.end(), parent);
            if (it == m_Elements.end())
            {
                problems.emplace_back(file, at(i, ""),
                                      "\"" + element.Name() + "\" requires \"" + parent->Name() +
                                          "\", which is not in this list");
            }
            else if (static_cast<std::size_t>(it - m_Elements.begin()) >= i)
            {
                problems.emplace_back(file, at(i, ""),
                                      "\"" + element.Name() + "\" requires \"" + parent->Name() +
                                          "\", which stands after it; a prerequisite must come first");
            }
        }
    }
    return problems;
}

ImprovementBoatScriptableObject::SectionValues
ImprovementBoatScriptableObject::GetElementValues(const std::vector<int>& unlockedIDElements,
                                                  const std::vector<float>& maintenanceElements) const
{
    const ComputedValues computed = ComputeElementValues(m_Elements, unlockedIDElements, maintenanceElements);
    SectionValues result;
    // These sums cover each unlocked element, including those outclassed by a later one of the
    // same type; the type values below count only the parts in use.
    result.m_ElementsValue = Sum(computed.m_UnlockedValues);
    result.m_ElementsTotalValue = Sum(computed.m_AllValues);
    result.m_ElementsUnlockableValue = Sum(computed.m_UnlockableValues);

    const auto typeOf = [](const ElementScriptableObject& element)
    {
        return element.GetElementTypeID();
    };
    for (const int r : GetElementsTypeIDs(computed.m_UnlockedElements, typeOf,
                                          Data::EnumerationNames::TypeCount(m_SectionType)))
    {
        // The position refers to the unlocked vectors, not to m_Elements.
        const auto index = static_cast<std::size_t>(r);
        result.m_ElementsTypeValue.AddValues(computed.m_WeightedValues[index]);
        result.m_ElementsTypeMaxValue.AddValues(computed.m_UnlockedValues[index]);
        const float condition = computed.m_UnlockedMaintenances[index];
        ++result.m_PartCount;
        result.m_ConditionShares += BoatCondition::PartShare(condition);
        // Conditions 0, 0.4 and 1 on three parts in use give one destroyed, one worn and a part
        // count of three. A worn part that a later one of its type replaces is not counted.
        if (condition <= 0.0f)
        {
            ++result.m_DestroyCount;
        }
        else if (condition < 1.0f)
        {
            ++result.m_WearCount;
        }
    }
    result.m_ElementCount = static_cast<int>(computed.m_UnlockedElements.size());
    result.m_ElementMaxCount = static_cast<int>(m_Elements.size());
    return result;
}

} // namespace Brelto::Tidewake::Elements
