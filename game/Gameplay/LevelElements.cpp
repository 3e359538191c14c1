/*
 * Builds the five element groups at a departure, starts them, and stops them when the finish is
 * announced or the component is torn down. Both endings go through Stop, which leaves the group
 * objects in place, so they can still be reached until the next Initialization replaces them.
 */
#include "game/Gameplay/LevelElements.h"

#include "game/Gameplay/LevelGameplayData.h"

namespace Brelto::Tidewake::Gameplay
{

void LevelElements::Initialization()
{
    // All five groups are built before the first is initialized, and each new one frees the group
    // of the departure before.
    m_LevelEngineElements = std::make_unique<LevelEngineElements>();
    m_LevelMainSailElements = std::make_unique<LevelMainSailElements>();
    m_LevelFrontSailElements = std::make_unique<LevelFrontSailElements>();
    m_LevelStructureElements = std::make_unique<LevelStructureElements>();
    m_LevelAccessoryElements = std::make_unique<LevelAccessoryElements>();
    m_LevelEngineElements->Initialization();
    m_LevelMainSailElements->Initialization();
    m_LevelFrontSailElements->Initialization();
    m_LevelStructureElements->Initialization();
    m_LevelAccessoryElements->Initialization();
    m_FinishedSubscription = LevelGameplayData::OnFinished.Subscribe(
        [this](bool win) { LevelGameplayData_OnFinished(win); }, this);
}

void LevelElements::Stop()
{
    for (BaseLevelElements* group : {static_cast<BaseLevelElements*>(m_LevelEngineElements.get()),
                                     static_cast<BaseLevelElements*>(m_LevelMainSailElements.get()),
                                     static_cast<BaseLevelElements*>(m_LevelFrontSailElements.get()),
                                     static_cast<BaseLevelElements*>(m_LevelStructureElements.get()),
                                     static_cast<BaseLevelElements*>(m_LevelAccessoryElements.get())})
    {
        // A group is null until Initialization has run, and TearDown can come before that.
        if (group != nullptr)
        {
            group->Stop();
        }
    }
    m_FinishedSubscription.Reset();
}

void LevelElements::LevelGameplayData_OnFinished(bool /*win*/)
{
    // The result plays no part: a win and a loss stop the groups alike.
    Stop();
}

void LevelElements::TearDown()
{
    Stop();
}

} // namespace Brelto::Tidewake::Gameplay
