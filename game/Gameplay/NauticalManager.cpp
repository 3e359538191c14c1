#include "game/Gameplay/NauticalManager.h"

#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/LevelTime.h"
#include "game/Gameplay/NauticalController.h"

namespace Brelto::Tidewake::Gameplay
{

void NauticalManager::Initialization()
{
    m_CurrentNauticalScriptableObjects = {};
    m_CurrentNauticalSprites = {};
    m_CurrentNauticalPowers = {};
    m_CurrentNauticalAngles = {};
    LevelTime_OnTimeFinished();
    m_TimeFinishedSubscription =
        LevelTime::OnTimeFinished.Subscribe([this] { LevelTime_OnTimeFinished(); }, this);
    m_FinishedSubscription = LevelGameplayData::OnFinished.Subscribe(
        [this](bool win) { LevelGameplayData_OnFinished(win); }, this);
}

void NauticalManager::Stop()
{
    m_TimeFinishedSubscription.Reset();
    m_FinishedSubscription.Reset();
}

void NauticalManager::LevelTime_OnTimeFinished()
{
    const NauticalController* controller = NauticalController::Instance();
    if (controller == nullptr)
    {
        return;
    }
    const LevelTime* time = LevelTime::Instance();
    const int day = time != nullptr ? time->FinishDayCount() : 0;
    for (int sub = 0; sub < ARRAY_COUNT; ++sub)
    {
        const auto index = static_cast<std::size_t>(sub);
        const NauticalController::Nautical nautical = controller->GetSubNautical(day, sub);
        m_CurrentNauticalScriptableObjects[index] = nautical.m_Preset;
        m_CurrentNauticalSprites[index] =
            nautical.m_Preset != nullptr ? nautical.m_Preset->NauticalSprite() : "";
        m_CurrentNauticalPowers[index] = nautical.m_Power;
        m_CurrentNauticalAngles[index] = controller->GetSubNauticalAngle(day, sub);
    }
}

void NauticalManager::LevelGameplayData_OnFinished(bool /*win*/)
{
    Stop();
}

} // namespace Brelto::Tidewake::Gameplay
