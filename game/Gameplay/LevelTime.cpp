/*
 * Runs the voyage clock on frame time, announces days and sections, and remembers the sea area of
 * sections already begun. Initialization sets and unlocks the clock; Resume must come after it,
 * because Initialization would overwrite the resumed time and day count. ManualUpdate then
 * advances the clock until the voyage's OnFinished event leads to Stop, which locks it and moves
 * the player's date.
 */
#include "game/Gameplay/LevelTime.h"

#include "engine/Time/Time.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/VoyageDay.h"
#include "game/Gameplay/VoyageDaySection.h"

#include <algorithm>
#include <cmath>

namespace Brelto::Tidewake::Gameplay
{

void LevelTime::Initialization()
{
    const float ratio = VoyageDay::Library().GetTimeDaySecondRatio();
    // Turns the departure's second of the day into seconds on this clock: 21600 with a ratio of
    // 144 starts it at 150. A ratio of 0 or less starts it at 0.
    m_CurrentTimeSecondValue = ratio > 0.0f ? static_cast<float>(m_StartTimeSecond) / ratio : 0.0f;
    m_TimeSecondRatio = 0.0f;
    m_SectionRatio = 1.0f / static_cast<float>(m_SectionCount);
    m_FinishDayCount = 0;
    m_CurrentSectionIndex = 0;
    // Areas left from an earlier voyage would answer for the same day and section of this one.
    m_SectionAreas.clear();
    m_FinishedSubscription = LevelGameplayData::OnFinished.Subscribe(
        [this](bool win) { LevelGameplayData_OnFinished(win); }, this);
    m_Lock = false;
}

void LevelTime::Resume(float seconds, int days)
{
    m_CurrentTimeSecondValue = std::max(seconds, 0.0f);
    m_FinishDayCount = std::max(days, 0);
    // The sections already begun today are announced again on the next frames, as after a late departure.
    m_CurrentSectionIndex = 0;
}

void LevelTime::ManualUpdate()
{
    if (m_Lock)
    {
        return;
    }
    m_CurrentTimeSecondValue += Engine::Time::DeltaTime();
    const int dayLength = VoyageDay::Library().m_TimeDaySecondInGame;
    // Without a day length the day never ends: a clock that ended a day every frame would race the calendar.
    m_TimeSecondRatio = dayLength > 0 ? m_CurrentTimeSecondValue / static_cast<float>(dayLength) : 0.0f;
    if (m_TimeSecondRatio >= 1.0f)
    {
        m_CurrentTimeSecondValue = 0.0f;
        ++m_FinishDayCount;
        // Section 0 of the new day is announced on the next call, since this call takes only the
        // day's branch.
        m_CurrentSectionIndex = 0;
        OnTimeFinished.Invoke();
    }
    else if (m_TimeSecondRatio >= m_SectionRatio * static_cast<float>(m_CurrentSectionIndex))
    {
        // One section is announced per call. With four sections and a clock at 0.6 of the day,
        // three calls announce 0, 1 and 2, then nothing follows until 0.75.
        OnTimeSectionFinished.Invoke(m_CurrentSectionIndex);
        ++m_CurrentSectionIndex;
    }
}

float LevelTime::ClockHour() const
{
    // Without a day length the clock stands still at the departure.
    const int dayLength = VoyageDay::Library().m_TimeDaySecondInGame;
    // 450 seconds into a 600-second day reads 18; the remainder keeps a clock at or past the day's
    // length below 24.
    return dayLength > 0 ? std::fmod(24.0f * m_CurrentTimeSecondValue / static_cast<float>(dayLength), 24.0f)
                         : StartHour();
}

float LevelTime::StartHour() const
{
    return std::fmod(static_cast<float>(m_StartTimeSecond) / 3600.0f, 24.0f);
}

int LevelTime::ClockSection() const
{
    return VoyageDaySection::OfHour(ClockHour());
}

void LevelTime::Stop()
{
    m_Lock = true;
    if (const Data::SaveManager* save = Data::SaveManager::Instance())
    {
        if (Data::SavePlayerManager* player = save->_SavePlayerManager())
        {
            player->AddDay(m_FinishDayCount + 1);
        }
    }
    m_FinishedSubscription.Reset();
    // Cleared only after AddDay has read it.
    m_FinishDayCount = 0;
}

void LevelTime::LevelGameplayData_OnFinished(bool /*win*/)
{
    Stop();
}

std::string LevelTime::SectionArea(int day, int section, const std::function<std::string()>& here)
{
    if (section < 0)
    {
        section = day == m_FinishDayCount ? m_CurrentSectionIndex : 0;
    }
    // Built after a negative section is resolved, so -1 and the section's own number share one
    // entry.
    const auto key = std::make_pair(day, section);
    if (const auto found = m_SectionAreas.find(key); found != m_SectionAreas.end())
    {
        return found->second;
    }
    const bool begun =
        day < m_FinishDayCount || (day == m_FinishDayCount && section <= m_CurrentSectionIndex);
    std::string area = here();
    if (begun)
    {
        m_SectionAreas.emplace(key, area);
    }
    return area;
}

} // namespace Brelto::Tidewake::Gameplay
