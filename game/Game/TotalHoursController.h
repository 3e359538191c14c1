#pragma once

#include "game/Patterns/SingletonComponent.h"

namespace Brelto::Tidewake::Game
{

// Counts the time the game spends in the foreground. Unsaved seconds are booked into the player record when
// the game is paused or quits; what is booked leaves the unsaved count, so no second is counted twice.
// Time spent paused is not counted.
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
