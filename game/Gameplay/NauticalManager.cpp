/*
 * Keeps the wind of a day in four arrays that share the sub-period as index. Initialization
 * empties them, fills them at once and then has the listener refill them when a day ends. The
 * level's finish leads to Stop, which stops the listener but leaves the last values readable.
 */
#include "game/Gameplay/NauticalManager.h"

#include "game/Gameplay/NauticalController.h"

namespace Brelto::Tidewake::Gameplay
{

void NauticalManager::Initialization()
{
    m_CurrentNauticalScriptableObjects = {};
    m_CurrentNauticalSprites = {};
    m_CurrentNauticalPowers = {};
    m_CurrentNauticalAngles = {};
    // Runs before listening starts, so readers need not wait for a day to end.
    LevelTime_OnTimeFinished();
    m_VoyageDay.Listen([this] { LevelTime_OnTimeFinished(); },
                       [this](bool win) { LevelGameplayData_OnFinished(win); }, this);
}

void NauticalManager::Stop()
{
    m_VoyageDay.Stop();
}

void NauticalManager::LevelTime_OnTimeFinished()
{
    const NauticalController* controller = NauticalController::Instance();
    if (controller == nullptr)
    {
        // The arrays keep their contents here: blank after Initialization, otherwise the previous
        // fill.
        return;
    }
    const int day = VoyageDayListener::FinishedDayCount();
    for (int sub = 0; sub < ARRAY_COUNT; ++sub)
    {
        const auto index = static_cast<std::size_t>(sub);
        const NauticalController::Nautical nautical = controller->GetSubNautical(day, sub);
        m_CurrentNauticalScriptableObjects[index] = nautical.m_Preset;
        // A band without a preset gets an empty sprite name, yet its power and angle are still
        // stored.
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
