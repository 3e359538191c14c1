#pragma once

#include "engine/Assets/AssetDatabase.h"
#include "game/Data/Enumerations.h"
#include "game/Elements/ElementScriptableObject.h"
#include "game/Elements/ElementValues.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brelto::Tidewake::Elements
{

// One boat's element list for one section, in improvement order: element i has the ID i.
class ImprovementBoatScriptableObject
{
public:
    // The section aggregate for a saved state, in the order the section managers store it.
    struct SectionValues
    {
        ElementValues m_ElementsTypeValue;
        ElementValues m_ElementsTypeMaxValue;
        ElementValues m_ElementsValue;
        ElementValues m_ElementsTotalValue;
        ElementValues m_ElementsUnlockableValue;
        int m_ElementCount = 0;
        int m_ElementMaxCount = 0;
        int m_DestroyCount = 0;
        int m_WearCount = 0;
        // The parts in use (the best owned part of each type) and the sum of their BoatCondition shares.
        int m_PartCount = 0;
        float m_ConditionShares = 0.0f;
    };

    // The parallel collections the aggregate is summed from.
    struct ComputedValues
    {
        std::vector<ElementValues> m_WeightedValues;
        std::vector<ElementValues> m_UnlockedValues;
        std::vector<ElementValues> m_AllValues;
        std::vector<ElementValues> m_UnlockableValues;
        std::vector<std::shared_ptr<const ElementScriptableObject>> m_UnlockedElements;
        std::vector<float> m_UnlockedMaintenances;
    };

    using ElementList = std::vector<std::shared_ptr<const ElementScriptableObject>>;

    // Reads a section list authored inside a boat asset; its elements are found by name through `resolve`.
    static std::shared_ptr<ImprovementBoatScriptableObject>
    FromAsset(const Engine::AssetReader& reader, const ElementScriptableObject::ElementResolver& resolve);

    // `maintenanceElements[k]` is the condition of the element whose ID is `unlockedIDElements[k]`. Throws
    // std::out_of_range when an unlocked element in the list has no condition.
    SectionValues GetElementValues(const std::vector<int>& unlockedIDElements,
                                   const std::vector<float>& maintenanceElements) const;
    static ComputedValues ComputeElementValues(const ElementList& elements,
                                               const std::vector<int>& unlockedIDElements,
                                               const std::vector<float>& maintenanceElements);
    // Positions in `typeElements` of one element per type, the last of each type, found from the end.
    // `typeCount` is the number of values of the type enumeration: the walk stops once every type is found.
    static std::vector<int>
    GetElementsTypeIDs(const ElementList& typeElements,
                       const std::function<int(const ElementScriptableObject&)>& enumGetter, int typeCount);

    // Problems of the list's content (IDs equal positions, starting elements of the types a new boat owns,
    // prerequisites earlier in the same list, group indices in range); `path` is the list's field path.
    std::vector<Engine::AssetError> Validate(const std::string& file, const std::string& path) const;

    const std::string& Name() const { return m_Name; }
    Data::SectionType _SectionType() const { return m_SectionType; }
    const std::vector<std::string>& _GroupsKey() const { return m_GroupsKey; }
    const ElementList& Elements() const { return m_Elements; }

    std::string m_Name;
    Data::SectionType m_SectionType = Data::SectionType::Structure;
    std::vector<std::string> m_GroupsKey;
    ElementList m_Elements;
};

} // namespace Brelto::Tidewake::Elements
