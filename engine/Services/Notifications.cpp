/*
 * Holds the shared backend access and the due-time selection, plus the recording and silent
 * backends. Reminders wait in a backend's list until Update passes the current time to TakeDue.
 */
#include "engine/Services/Notifications.h"

#include <algorithm>
#include <iostream>

namespace Engine
{

void MemoryNotificationBackend::RegisterChannel(const std::string& id, const std::string& /*name*/,
                                                const std::string& /*description*/)
{
    // Registering an id again keeps the first entry.
    if (std::find(m_Channels.begin(), m_Channels.end(), id) == m_Channels.end())
    {
        m_Channels.push_back(id);
    }
}

void MemoryNotificationBackend::Update(const DateTime& now)
{
    const auto due = Notifications::TakeDue(m_Scheduled, now);
    m_Delivered.insert(m_Delivered.end(), due.begin(), due.end());
}

void SilentNotificationBackend::Schedule(const ScheduledNotification& /*notification*/)
{
    if (!m_Said)
    {
        m_Said = true;
        std::cerr << "tidewake: reminders are off: " << m_Reason << "\n";
    }
}

NotificationBackend& Notifications::Backend()
{
    // Callers always get a usable backend, even before Install or after installing null.
    if (!s_Backend)
    {
        s_Backend = std::make_unique<SilentNotificationBackend>("no notification service is installed");
    }
    return *s_Backend;
}

std::vector<ScheduledNotification> Notifications::TakeDue(std::vector<ScheduledNotification>& scheduled,
                                                          const DateTime& now)
{
    // Moves waiting reminders to the front and due ones to the back, each in their order. At time
    // 10, fire times 9, 12, 10 become 12 | 9, 10.
    const auto due =
        std::stable_partition(scheduled.begin(), scheduled.end(),
                              [&](const ScheduledNotification& n) { return n.m_FireTime > now; });
    std::vector<ScheduledNotification> taken(due, scheduled.end());
    scheduled.erase(due, scheduled.end());
    return taken;
}

} // namespace Engine
