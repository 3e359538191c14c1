#pragma once

#include "engine/Core/Event.h"

#include <functional>

namespace Brelto::Tidewake::Gameplay
{

// What the wind, weather and current managers share during a voyage: they refresh their four sub-periods
// whenever a voyage day ends or one of its sections begins, and stop listening when the voyage finishes.
class VoyageDayListener
{
public:
    void Listen(std::function<void()> onDayFinished, std::function<void(bool)> onVoyageFinished,
                const void* owner);
    void Stop();

    // The voyage day whose sub-periods apply now (0 before the clock runs).
    static int FinishedDayCount();

private:
    Engine::Subscription m_TimeFinishedSubscription;
    Engine::Subscription m_SectionSubscription;
    Engine::Subscription m_FinishedSubscription;
};

} // namespace Brelto::Tidewake::Gameplay
