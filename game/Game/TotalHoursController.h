#pragma once

#include "game/Patterns/SingletonComponent.h"

namespace Brelto::Tidewake::Game
{

// Counts the time the game spends in the foreground. Seconds not yet saved are booked into the player
// record when the game is paused or quits; a booking clears them so that no second is counted twice.
class TotalHoursController : public Patterns::SingletonComponent<TotalHoursController>
{
public:
    void Initialization() { ResetValue(); }
    void ResetValue();
    void ManualUpdate();
    void ManualPause(bool pause);
    void ManualQuit();
    // Whole hours of play: saved seconds plus unsaved seconds, truncated.
    int GetTotalHours() const;

    float UnsavedSeconds() const { return m_TotalHours; }

private:
    void BookUnsavedSeconds();

    float m_StartTime = 0.0f;
    float m_TotalHours = 0.0f;
    bool m_IsPaused = false;
};

} // namespace Brelto::Tidewake::Game
