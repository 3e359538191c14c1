#include "game/Gameplay/VoyageDayListener.h"

#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/LevelTime.h"

namespace Brelto::Tidewake::Gameplay
{

void VoyageDayListener::Listen(std::function<void()> onDayFinished,
                               std::function<void(bool)> onVoyageFinished, const void* owner)
{
    // A section that begins may sail in another sea area than the one before (the climate follows the
    // boat), so the sub-periods are drawn again then too.
    m_SectionSubscription =
        LevelTime::OnTimeSectionFinished.Subscribe([onDayFinished](int) { onDayFinished(); }, owner);
    m_TimeFinishedSubscription = LevelTime::OnTimeFinished.Subscribe(std::move(onDayFinished), owner);
    m_FinishedSubscription = LevelGameplayData::OnFinished.Subscribe(std::move(onVoyageFinished), owner);
}

void VoyageDayListener::Stop()
{
    m_TimeFinishedSubscription.Reset();
    m_SectionSubscription.Reset();
    m_FinishedSubscription.Reset();
}

int VoyageDayListener::FinishedDayCount()
{
    const LevelTime* time = LevelTime::Instance();
    return time != nullptr ? time->FinishDayCount() : 0;
}

} // namespace Brelto::Tidewake::Gameplay
