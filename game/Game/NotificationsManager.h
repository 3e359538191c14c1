#pragma once

#include "game/Game/NotificationScriptableObject.h"
#include "game/Patterns/SingletonComponent.h"

#include <optional>
#include <vector>

namespace Engine
{
class AssetDatabase;
}

namespace Brelto::Tidewake::Game
{

// Local reminders: scheduled when the player leaves the game (pause or quit), cancelled on return. One of
// them tells when the mission set renews.
class NotificationsManager : public Patterns::SingletonComponent<NotificationsManager>
{
public:
    static constexpr const char* ANDROID_PERMISSION_NOTIFICATIONS_ID =
        "android.permission.POST_NOTIFICATIONS";
    static constexpr const char* ANDROID_NAME = "Default Channel";
    static constexpr const char* ANDROID_DESCRIPTION = "Generic notifications";
    static constexpr const char* SERVICES_ASSET_TYPE = "services";
    static constexpr const char* SERVICES_ASSET_NAME = "Services";
    // The reminder of a voyage's expected arrival, scheduled when the game is left at sea.
    static constexpr const char* ARRIVAL_ID = "voyage_arrival";

    // Reads the reminders the services asset names; throws Engine::AssetError.
    void Load(const Engine::AssetDatabase& assets);

    void Initialization();
    void SendNotifications();
    void CancelAllNotifications();

    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

    std::vector<NotificationScriptableObject> m_NotificationScriptableObjects;
    std::optional<NotificationScriptableObject> m_NotificationMissionFirstScriptableObject;
    std::optional<NotificationScriptableObject> m_NotificationMissionSecondScriptableObject;

private:
    void SendNotification(const NotificationScriptableObject& notification, int fireTimeInSeconds);
    void SendMissionNotification();
    void SendArrivalNotification();
};

} // namespace Brelto::Tidewake::Game
