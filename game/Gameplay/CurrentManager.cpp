/*
 * Keeps a ready copy of the current day's sea currents, so that readers need not draw them again.
 * Initialization fills the arrays and then listens for the end of a day, which refills them, and
 * for the end of the voyage, which stops the listening.
 */
#include "game/Gameplay/CurrentManager.h"

#include "game/Gameplay/CurrentController.h"

namespace Brelto::Tidewake::Gameplay
{

void CurrentManager::Initialization()
{
    m_CurrentCurrentScriptableObjects = {};
    m_CurrentCurrentSprites = {};
    m_CurrenCurrentPowers = {};
    m_CurrentCurrentAngles = {};
    // Filling the arrays directly gives the first day its values, without waiting for a day to
    // end.
    LevelTime_OnTimeFinished();
    m_VoyageDay.Listen([this] { LevelTime_OnTimeFinished(); },
                       [this](bool win) { LevelGameplayData_OnFinished(win); }, this);
}

void CurrentManager::Stop()
{
    m_VoyageDay.Stop();
}

void CurrentManager::LevelTime_OnTimeFinished()
{
    const CurrentController* controller = CurrentController::Instance();
    // Without a controller the previous values stay in place; during Initialization these are the
    // cleared ones.
    if (controller == nullptr)
    {
        return;
    }
    const int day = VoyageDayListener::FinishedDayCount();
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
