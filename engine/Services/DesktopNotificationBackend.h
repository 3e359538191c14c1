#pragma once

#include "engine/Services/Notifications.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{

// Reminders through the desktop's notification service (libnotify over the session D-Bus). The game keeps
// the schedule and shows each reminder when its time comes while it still runs, in the background too.
// A reminder the service refuses (it went away) is dropped and said once in the log; nothing crashes.
class DesktopNotificationBackend final : public NotificationBackend
{
public:
    // The desktop service when a session bus with a notification server is there; otherwise the silent
    // backend, with the reason.
    static std::unique_ptr<NotificationBackend> Create(const std::string& applicationName);
    ~DesktopNotificationBackend() override;

    bool HasPermission() const override { return true; }
    void RequestPermission() override {}
    void RegisterChannel(const std::string&, const std::string&, const std::string&) override {}
    void Schedule(const ScheduledNotification& notification) override { m_Scheduled.push_back(notification); }
    void CancelAll() override { m_Scheduled.clear(); }
    void Update(const DateTime& now) override;

private:
    DesktopNotificationBackend() = default;
    bool Show(const ScheduledNotification& notification);

    std::vector<ScheduledNotification> m_Scheduled;
    bool m_SaidFailure = false;
};

} // namespace Engine
