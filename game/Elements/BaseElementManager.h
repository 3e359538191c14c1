#pragma once

#include "game/Data/BaseSectionData.h"
#include "game/Elements/ElementScriptableObject.h"
#include "game/Elements/ElementValues.h"
#include "game/Elements/ImprovementBoatScriptableObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Brelto::Tidewake::Elements
{

// One section of the boat in use: its element list paired with the section's saved state, and the section
// aggregate cached from them. It keeps its own copy of the saved state, refreshed by the element manager
// whenever the saved record changes, so it never refers to a record that was replaced or moved.
class BaseElementManager
{
public:
    BaseElementManager(const Data::BaseSectionData& sectionData,
                       std::shared_ptr<const ImprovementBoatScriptableObject> improvementBoat);
    virtual ~BaseElementManager() = default;

    // Recomputes the aggregate from the state held.
    void Initialization();
    // Takes the saved state anew, then recomputes.
    void Initialization(const Data::BaseSectionData& sectionData);

    const std::vector<int>& GetImprovements() const { return m_BaseSectionData._Improvements; }
    const std::vector<float>& GetMaintenances() const { return m_BaseSectionData._Maintenances; }
    const ImprovementBoatScriptableObject::ElementList& GetElements() const { return m_Elements; }
    const std::vector<std::string>& GetGroupsKey() const { return m_GroupsKey; }
    const ImprovementBoatScriptableObject& GetImprovementBoat() const
    {
        return *m_ImprovementBoatScriptableObject;
    }
    const Data::BaseSectionData& GetSectionData() const { return m_BaseSectionData; }

    ElementValues GetElementsTypeValue() const { return m_ElementsTypeValue; }
    ElementValues GetElementsTypeMaxValue() const { return m_ElementsTypeMaxValue; }
    ElementValues GetElementsValue() const { return m_ElementsValue; }
    ElementValues GetElementsTotalValue() const { return m_ElementsTotalValue; }
    ElementValues GetElementsUnlockableValue() const { return m_ElementsUnlockableValue; }
    int GetElementCount() const { return m_ElementCount; }
    int GetElementMaxCount() const { return m_ElementMaxCount; }
    int GetDestroyCount() const { return m_DestroyCount; }
    int GetWearCount() const { return m_WearCount; }
    int GetPartCount() const { return m_PartCount; }
    float GetConditionShares() const { return m_ConditionShares; }

private:
    Data::BaseSectionData m_BaseSectionData;
    std::shared_ptr<const ImprovementBoatScriptableObject> m_ImprovementBoatScriptableObject;
    ImprovementBoatScriptableObject::ElementList m_Elements;
    ElementValues m_ElementsTypeValue;
    ElementValues m_ElementsTypeMaxValue;
    ElementValues m_ElementsValue;
    ElementValues m_ElementsTotalValue;
    ElementValues m_ElementsUnlockableValue;
    int m_ElementCount = 0;
    int m_ElementMaxCount = 0;
    int m_DestroyCount = 0;
    int m_WearCount = 0;
    int m_PartCount = 0;
    float m_ConditionShares = 0.0f;
    std::vector<std::string> m_GroupsKey;
};

} // namespace Brelto::Tidewake::Elements
