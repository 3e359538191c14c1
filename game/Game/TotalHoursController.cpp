/*
 * Accumulates play time in seconds by adding, on each update, the clock's advance since the last
 * sample. Pausing and quitting take a final sample and then move the whole seconds to the player
 * record. ResetValue takes the first sample and has to run before the first update.
 */
#include "game/Game/TotalHoursController.h"

#include "engine/Time/Time.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"

#include <cmath>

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

// Whole seconds are booked and the fraction stays unsaved, so the saved total does not creep by a few
// milliseconds each time the game is opened and closed.
void TotalHoursController::BookUnsavedSeconds()
{
    // With 12.75 unsaved seconds, 12 are booked and 0.75 stays for the next booking.
    const float whole = std::floor(m_TotalHours);
    if (whole >= 1.0f)
    {
        if (auto* save = Data::SaveManager::Instance();
            save != nullptr && save->_SavePlayerManager() != nullptr)
        {
            save->_SavePlayerManager()->AddTotalHours(whole);
        }
        m_TotalHours -= whole;
    }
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
    // A fresh sample on resume is what leaves the paused span out of the next difference.
    m_StartTime = Engine::Time::TimeSinceStart();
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
    // Both terms are seconds: 7000 saved plus 300 unsaved is 7300, which gives 2 hours.
    return static_cast<int>((saved + m_TotalHours) / 3600.0f);
}

} // namespace Brelto::Tidewake::Game
