#include "game/Gameplay/CurrentManager.h"

#include "game/Gameplay/CurrentController.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/LevelTime.h"

namespace Brelto::Tidewake::Gameplay
{

void CurrentManager::Initialization()
{
    m_CurrentCurrentScriptableObjects = {};
    m_CurrentCurrentSprites = {};
    m_CurrenCurrentPowers = {};
    m_CurrentCurrentAngles = {};
    LevelTime_OnTimeFinished();
    m_TimeFinishedSubscription =
        LevelTime::OnTimeFinished.Subscribe([this] { LevelTime_OnTimeFinished(); }, this);
    m_FinishedSubscription = LevelGameplayData::OnFinished.Subscribe(
        [this](bool win) { LevelGameplayData_OnFinished(win); }, this);
}

void CurrentManager::Stop()
{
    m_TimeFinishedSubscription.Reset();
    m_FinishedSubscription.Reset();
}

void CurrentManager::LevelTime_OnTimeFinished()
{
    const CurrentController* controller = CurrentController::Instance();
    if (controller == nullptr)
    {
        return;
    }
    const LevelTime* time = LevelTime::Instance();
    const int day = time != nullptr ? time->FinishDayCount() : 0;
    for (int sub = 0; sub < ARRAY_COUNT; ++sub)
    {
        const auto index = static_cast<std::size_t>(sub);
        const CurrentController::SubCurrent current = controller->GetSubCurrent(day, sub);
        m_CurrentCurrentScriptableObjects[index] = current.m_Preset;
        m_CurrentCurrentSprites[index] = current.m_Preset != nullptr ? current.m_Preset->CurrentSprite() : "";
        m_CurrenCurrentPowers[index] = current.m_Power;
        m_CurrentCurrentAngles[index] = controller->GetSubCurrentAngle(day, sub);
    }
}

void CurrentManager::LevelGameplayData_OnFinished(bool /*win*/)
{
    Stop();
}

} // namespace Brelto::Tidewake::Gameplay
