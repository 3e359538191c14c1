/*
 * Shows due reminders through libnotify on a desktop session. Create probes the bus, the library
 * and the notification server in that order, and falls back to a silent backend carrying the
 * reason at the first failure. After that, Update takes the due reminders and passes them one by
 * one to Show.
 */
#include "engine/Services/DesktopNotificationBackend.h"

#include <cstdlib>
#include <iostream>
#include <libnotify/notify.h>

namespace Engine
{

std::unique_ptr<NotificationBackend> DesktopNotificationBackend::Create(const std::string& applicationName)
{
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (bus == nullptr || *bus == '\0')
    {
        return std::make_unique<SilentNotificationBackend>("there is no desktop session bus");
    }
    if (!notify_is_initted() && !notify_init(applicationName.c_str()))
    {
        return std::make_unique<SilentNotificationBackend>("the desktop notification service cannot start");
    }
    char* name = nullptr;
    if (!notify_get_server_info(&name, nullptr, nullptr, nullptr))
    {
        // Undoes the initialisation, since the silent backend returned here does not use
        // libnotify.
        notify_uninit();
        return std::make_unique<SilentNotificationBackend>("the desktop has no notification service");
    }
    // Only the success of the query matters; the returned name is a allocated string the caller
    // must free.
    g_free(name);
    return std::unique_ptr<NotificationBackend>(new DesktopNotificationBackend());
}

DesktopNotificationBackend::~DesktopNotificationBackend()
{
    if (notify_is_initted())
    {
        notify_uninit();
    }
}

void DesktopNotificationBackend::Update(const DateTime& now)
{
    for (const auto& notification : Notifications::TakeDue(m_Scheduled, now))
    {
        // Show is tested first, so later reminders are still attempted after a failure has been
        // reported; three failures print one message.
        if (!Show(notification) && !m_SaidFailure)
        {
            m_SaidFailure = true;
            std::cerr
                << "tidewake: a reminder could not be shown: the desktop notification service is gone\n";
        }
    }
}

bool DesktopNotificationBackend::Show(const ScheduledNotification& notification)
{
    NotifyNotification* shown =
        notify_notification_new(notification.m_Title.c_str(), notification.m_Text.c_str(), nullptr);
    if (shown == nullptr)
    {
        return false;
    }
    GError* error = nullptr;
    const bool ok = notify_notification_show(shown, &error) != FALSE;
    if (error != nullptr)
    {
        g_error_free(error);
    }
    // Drops the reference obtained at creation, whether or not showing succeeded.
    g_object_unref(G_OBJECT(shown));
    return ok;
}

} // namespace Engine
