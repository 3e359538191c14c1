#pragma once

#include "engine/Core/Event.h"
#include "game/Patterns/SingletonComponent.h"

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace Brelto::Tidewake::Gameplay
{

// The voyage clock: in-game days that last LibraryManager.m_TimeDaySecondInGame real seconds from midnight,
// each cut into sections (the four sub-periods of the wind, the weather and the currents: VoyageDaySection).
class LevelTime : public Patterns::SingletonComponent<LevelTime>
{
public:
    // A day ended; the day counter already names the new day.
    static inline Engine::Event<> OnTimeFinished;
    // A section of the day begins.
    static inline Engine::Event<int> OnTimeSectionFinished;

    void SetSectionCount(int sectionCount) { m_SectionCount = sectionCount > 0 ? sectionCount : 1; }
    void SetStartTimeSecond(int startTimeSecond) { m_StartTimeSecond = startTimeSecond; }

    void Initialization();
    // The clock of a voyage taken up again: `seconds` into the day after `days` days ended.
    void Resume(float seconds, int days);
    void ManualUpdate();
    // The voyage is over: the player's date moves on by the days sailed plus one.
    void Stop();

    int SectionCount() const { return m_SectionCount; }
    int StartTimeSecond() const { return m_StartTimeSecond; }
    float CurrentTimeSecondValue() const { return m_CurrentTimeSecondValue; }
    float TimeSecondRatio() const { return m_TimeSecondRatio; }
    int FinishDayCount() const { return m_FinishDayCount; }
    int CurrentSectionIndex() const { return m_CurrentSectionIndex; }
    // The hour the clock shows, 0 to 24, from Initialization on.
    float ClockHour() const;
    // The departure's hour, 0 to 24.
    float StartHour() const;
    // The section of the day the clock is in (VoyageDaySection), which may be ahead of the last one
    // announced on the frames after a late departure.
    int ClockSection() const;
    bool IsLocked() const { return m_Lock; }

    void LevelGameplayData_OnFinished(bool win);

    // The sea area whose climate a section of the voyage sails in: the area the boat was in when the section
    // began, `here()` the first time a section that has begun is asked for, kept for the rest of the voyage
    // so that a section's wind and weather never change under the boat. A section still to come reads the
    // area the boat is in now, without keeping it. A section of -1 stands for the day's current section on
    // the current day and for its first section on any other day.
    std::string SectionArea(int day, int section, const std::function<std::string()>& here);

private:
    int m_SectionCount = 4;
    int m_StartTimeSecond = 0;
    float m_CurrentTimeSecondValue = 0.0f;
    float m_TimeSecondRatio = 0.0f;
    float m_SectionRatio = 0.25f;
    int m_FinishDayCount = 0;
    int m_CurrentSectionIndex = 0;
    bool m_Lock = true;
    Engine::Subscription m_FinishedSubscription;
    std::map<std::pair<int, int>, std::string> m_SectionAreas;
};

} // namespace Brelto::Tidewake::Gameplay
