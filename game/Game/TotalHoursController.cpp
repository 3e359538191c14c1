#include "game/Game/TotalHoursController.h"

#include "engine/Time/Time.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"

namespace Brelto::Tidewake::Game
{

void TotalHoursController::ResetValue()
{
    m_StartTime = Engine::Time::TimeSinceStart();
    m_TotalHours = 0.0f;
    m_IsPaused = false;
}

void TotalHoursController::ManualUpdate()
{
    if (m_IsPaused)
    {
        return;
    }
    const float now = Engine::Time::TimeSinceStart();
    m_TotalHours += now - m_StartTime;
    m_StartTime = now;
}

void TotalHoursController::BookUnsavedSeconds()
{
    if (m_TotalHours > 0.0f)
    {
        if (auto* save = Data::SaveManager::Instance(); save != nullptr && save->_SavePlayerManager() != nullptr)
        {
            save->_SavePlayerManager()->AddTotalHours(m_TotalHours);
        }
    }
    m_TotalHours = 0.0f;
}

void TotalHoursController::ManualPause(bool pause)
{
    if (pause)
    {
        ManualUpdate();
        BookUnsavedSeconds();
        m_IsPaused = true;
        return;
    }
    m_StartTime = Engine::Time::TimeSinceStart();
    m_TotalHours = 0.0f;
    m_IsPaused = false;
}

void TotalHoursController::ManualQuit()
{
    ManualUpdate();
    BookUnsavedSeconds();
}

int TotalHoursController::GetTotalHours() const
{
    float saved = 0.0f;
    if (auto* save = Data::SaveManager::Instance(); save != nullptr && save->_SavePlayerManager() != nullptr)
    {
        saved = save->_SavePlayerManager()->PlayerTotalHours();
    }
    return static_cast<int>((saved + m_TotalHours) / 3600.0f);
}

} // namespace Brelto::Tidewake::Game
