/*
 * Pairs a section's element list with its saved state and caches what GetElementValues works out
 * from both, so the getters only read stored results. The cache does not follow changes by itself:
 * one of the Initialization overloads has to run after the state changes.
 */
#include "game/Elements/BaseElementManager.h"

namespace Brelto::Tidewake::Elements
{

// The list must not be null, as Initialization follows the pointer at once.
BaseElementManager::BaseElementManager(const Data::BaseSectionData& sectionData,
                                       std::shared_ptr<const ImprovementBoatScriptableObject> improvementBoat)
    : m_BaseSectionData(sectionData), m_ImprovementBoatScriptableObject(std::move(improvementBoat))
{
    Initialization();
}

void BaseElementManager::Initialization()
{
    m_Elements = m_ImprovementBoatScriptableObject->m_Elements;
    m_GroupsKey = m_ImprovementBoatScriptableObject->m_GroupsKey;
    const auto values = m_ImprovementBoatScriptableObject->GetElementValues(m_BaseSectionData._Improvements,
                                                                            m_BaseSectionData._Maintenances);
    m_ElementsTypeValue = values.m_ElementsTypeValue;
    m_ElementsTypeMaxValue = values.m_ElementsTypeMaxValue;
    m_ElementsValue = values.m_ElementsValue;
    m_ElementsTotalValue = values.m_ElementsTotalValue;
    m_ElementsUnlockableValue = values.m_ElementsUnlockableValue;
    m_ElementCount = values.m_ElementCount;
    m_ElementMaxCount = values.m_ElementMaxCount;
    m_DestroyCount = values.m_DestroyCount;
    m_WearCount = values.m_WearCount;
    m_PartCount = values.m_PartCount;
    m_ConditionShares = values.m_ConditionShares;
}

void BaseElementManager::Initialization(const Data::BaseSectionData& sectionData)
{
    // The state has to be replaced first, because the call below computes from the member and not
    // from the argument.
    m_BaseSectionData = sectionData;
    Initialization();
}

} // namespace Brelto::Tidewake::Elements
