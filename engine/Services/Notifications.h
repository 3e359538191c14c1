#pragma once

#include "engine/Calendar/DateTime.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{

// A local reminder waiting for its time.
struct ScheduledNotification
{
    std::string m_Id;
    std::string m_Title;
    std::string m_Text;
    DateTime m_FireTime;
    bool operator==(const ScheduledNotification&) const = default;
};

// What shows local reminders: a phone's notification service, the desktop's notification service, or a
// recorder in tests.
class NotificationBackend
{
public:
    virtual ~NotificationBackend() = default;
    virtual bool HasPermission() const = 0;
    virtual void RequestPermission() = 0;
    virtual void RegisterChannel(const std::string& id, const std::string& name,
                                 const std::string& description) = 0;
    virtual void Schedule(const ScheduledNotification& notification) = 0;
    virtual void CancelAll() = 0;
    // Shows the reminders whose time has come; the application calls it every frame, also while the game
    // is in the background.
    virtual void Update(const DateTime& now) = 0;
};

// Keeps the reminders in a list and "shows" one by moving it to the delivered list: the tests' recorder.
class MemoryNotificationBackend final : public NotificationBackend
{
public:
    bool HasPermission() const override { return m_Permission; }
    void RequestPermission() override { m_Permission = true; }
    void RegisterChannel(const std::string& id, const std::string& name,
                         const std::string& description) override;
    void Schedule(const ScheduledNotification& notification) override { m_Scheduled.push_back(notification); }
    void CancelAll() override { m_Scheduled.clear(); }
    void Update(const DateTime& now) override;

    const std::vector<ScheduledNotification>& Scheduled() const { return m_Scheduled; }
    const std::vector<ScheduledNotification>& Delivered() const { return m_Delivered; }
    const std::vector<std::string>& Channels() const { return m_Channels; }

private:
    bool m_Permission = false;
    std::vector<std::string> m_Channels;
    std::vector<ScheduledNotification> m_Scheduled;
    std::vector<ScheduledNotification> m_Delivered;
};

// Where reminders go when no notification service is there (headless runs, no session bus): scheduling does
// nothing, and says so once in the log.
class SilentNotificationBackend final : public NotificationBackend
{
public:
    explicit SilentNotificationBackend(std::string reason) : m_Reason(std::move(reason)) {}
    bool HasPermission() const override { return true; }
    void RequestPermission() override {}
    void RegisterChannel(const std::string&, const std::string&, const std::string&) override {}
    void Schedule(const ScheduledNotification& notification) override;
    void CancelAll() override {}
    void Update(const DateTime&) override {}

private:
    std::string m_Reason;
    bool m_Said = false;
};

// The notification service the game talks to.
class Notifications
{
public:
    static void Install(std::unique_ptr<NotificationBackend> backend) { s_Backend = std::move(backend); }
    // Installs a silent backend first when none is installed.
    static NotificationBackend& Backend();
    // The platform's own reminders (NotificationsDesktop.cpp: the desktop's notification service;
    // NotificationsWeb.cpp: none, a page shows no reminders while it is closed).
    static std::unique_ptr<NotificationBackend> CreatePlatformBackend(const std::string& applicationName);
    // Removes the reminders whose time has come from `scheduled` and returns them, in their order.
    static std::vector<ScheduledNotification> TakeDue(std::vector<ScheduledNotification>& scheduled,
                                                      const DateTime& now);

private:
    static inline std::unique_ptr<NotificationBackend> s_Backend;
};

} // namespace Engine
