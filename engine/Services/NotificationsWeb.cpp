#include "engine/Services/Notifications.h"

namespace Engine
{

// A page can only show a notification while it runs, and a reminder is meant for when the game is closed:
// the schedule is kept silent, and the log says so once.
std::unique_ptr<NotificationBackend>
Notifications::CreatePlatformBackend(const std::string& /*applicationName*/)
{
    return std::make_unique<SilentNotificationBackend>("the browser build shows no reminders");
}

} // namespace Engine
