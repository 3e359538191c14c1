/*
 * Makes the platform's notification backend the desktop one, created for the given application
 * name.
 */
#include "engine/Services/DesktopNotificationBackend.h"
#include "engine/Services/Notifications.h"

namespace Engine
{

std::unique_ptr<NotificationBackend> Notifications::CreatePlatformBackend(const std::string& applicationName)
{
    return DesktopNotificationBackend::Create(applicationName);
}

} // namespace Engine
