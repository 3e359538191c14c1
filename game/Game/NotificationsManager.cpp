/*
 * Turns reminder assets into local notifications that are pending only while the player is away.
 * Load fills the members from the services asset and Initialization registers a channel for what
 * Load found, so Load has to run first. Leaving the game, by pause or quit, schedules the general
 * reminders, one mission reminder and the arrival of a voyage under way; coming back cancels them.
 * Each delay counts from the moment of scheduling.
 */
#include "game/Game/NotificationsManager.h"

#include "engine/Assets/AssetDatabase.h"
#include "engine/Calendar/DateTime.h"
#include "engine/Services/Localization.h"
#include "engine/Services/Notifications.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SaveMissionManager.h"
#include "game/Gameplay/LevelGameplayData.h"
#include "game/Gameplay/VoyageKeeper.h"
#include "game/Interfaces/Missions/MissionUpdateController.h"

#include <algorithm>
#include <cmath>

namespace Brelto::Tidewake::Game
{

namespace
{
// fromFile and field tell which entry refers to name; they go along to RequireData so that a
// failed lookup can be traced to the asset that asked for it.
NotificationScriptableObject Resolve(const Engine::AssetDatabase& assets, const std::string& name,
                                     const std::string& fromFile, const std::string& field)
{
    return NotificationScriptableObject::Load(Engine::AssetReader(
        assets.RequireData(NotificationScriptableObject::ASSET_TYPE, name, fromFile, field)));
}
} // namespace

void NotificationsManager::Load(const Engine::AssetDatabase& assets)
{
    const auto* services = assets.FindData(SERVICES_ASSET_TYPE, SERVICES_ASSET_NAME);
    // With no services asset the members stay as they were. On a fresh manager that means an empty
    // list and two empty optionals, which the methods below accept.
    if (services == nullptr)
    {
        return;
    }
    const Engine::AssetReader reader(*services);
    const std::string file = reader.File();
    // Emptied first, so that loading again replaces the reminders instead of adding them a second
    // time.
    m_NotificationScriptableObjects.clear();
    for (const auto& name : reader.GetList<std::string>("m_NotificationScriptableObjects", {}))
    {
        m_NotificationScriptableObjects.push_back(
            Resolve(assets, name, file, "m_NotificationScriptableObjects"));
    }
    // The list above falls back to empty, but the two mission fields are read without a default.
    m_NotificationMissionFirstScriptableObject =
        Resolve(assets, reader.Get<std::string>("m_NotificationMissionFirstScriptableObject"), file,
                "m_NotificationMissionFirstScriptableObject");
    m_NotificationMissionSecondScriptableObject =
        Resolve(assets, reader.Get<std::string>("m_NotificationMissionSecondScriptableObject"), file,
                "m_NotificationMissionSecondScriptableObject");
}

void NotificationsManager::Initialization()
{
    auto& service = Engine::Notifications::Backend();
    if (!service.HasPermission())
    {
        service.RequestPermission();
    }
    // The reminder's identifier doubles as its channel identifier: Schedule is later given the
    // same m_ID.
    for (const auto& notification : m_NotificationScriptableObjects)
    {
        service.RegisterChannel(notification.m_ID, ANDROID_NAME, ANDROID_DESCRIPTION);
    }
    // The arrival reminder is built in code rather than loaded, so its channel is registered
    // whatever the assets hold.
    service.RegisterChannel(ARRIVAL_ID, ANDROID_NAME, ANDROID_DESCRIPTION);
    for (const auto* mission :
         {&m_NotificationMissionFirstScriptableObject, &m_NotificationMissionSecondScriptableObject})
    {
        if (mission->has_value())
        {
            service.RegisterChannel((*mission)->m_ID, ANDROID_NAME, ANDROID_DESCRIPTION);
        }
    }
}

void NotificationsManager::SendNotifications()
{
    // Cancelling first makes the call repeatable: a pause followed by a quit runs this twice, and
    // the second run replaces the first set of reminders rather than doubling it.
    CancelAllNotifications();
    for (const auto& notification : m_NotificationScriptableObjects)
    {
        SendNotification(notification, notification.m_FireTimeInSeconds);
    }
    SendMissionNotification();
    SendArrivalNotification();
}

void NotificationsManager::CancelAllNotifications()
{
    Engine::Notifications::Backend().CancelAll();
}

void NotificationsManager::SendNotification(const NotificationScriptableObject& notification,
                                            int fireTimeInSeconds)
{
    Engine::Notifications::Backend().Schedule(
        {notification.m_ID, notification.m_TitleValue,
         Engine::Localization::Instance().GetString(notification.m_DescriptionKey),
         Engine::DateTime::Now().AddSeconds(fireTimeInSeconds)});
}

void NotificationsManager::SendMissionNotification()
{
    // Both reminders are needed because the choice between them is made only below, from the time
    // left.
    if (!m_NotificationMissionFirstScriptableObject || !m_NotificationMissionSecondScriptableObject)
    {
        return;
    }
    const auto* save = Data::SaveManager::Instance();
    const auto* missions = save != nullptr ? save->_SaveMissionManager() : nullptr;
    if (missions == nullptr)
    {
        return;
    }
    const float remaining = Interfaces::MissionUpdateController::ComputeRemainingTime(
        missions->_UpdateTimerValue(), missions->_StopPlayTime(), Engine::DateTime::Now());
    const auto& first = *m_NotificationMissionFirstScriptableObject;
    // While time remains the first reminder is used, otherwise the second. The first one's delay
    // is also the shortest allowed: with a delay of 3600, 5400.7 seconds left gives 5400, and 600
    // left gives 3600.
    const auto& chosen = remaining > 0.0f ? first : *m_NotificationMissionSecondScriptableObject;
    SendNotification(chosen, std::max(static_cast<int>(remaining), first.m_FireTimeInSeconds));
}

void NotificationsManager::SendArrivalNotification()
{
    // The voyage sails on while the game is away (it catches up on return), so its arrival can be told.
    const auto* voyage = GetScene().FindObjectOfType<Gameplay::LevelGameplayData>();
    const auto seconds = voyage != nullptr ? voyage->SecondsToArrival() : std::nullopt;
    // No reminder is set when no arrival time is known, or when the arrival lies beyond the
    // longest absence VoyageKeeper counts.
    if (!seconds || *seconds > Gameplay::VoyageKeeper::AWAY_MAX_SECONDS)
    {
        return;
    }
    const auto& localization = Engine::Localization::Instance();
    // Rounded up so that the reminder does not come before the arrival: 90.2 seconds become 91.
    Engine::Notifications::Backend().Schedule(
        {ARRIVAL_ID, localization.GetString("Notification_Arrival_Title"),
         localization.GetString("Notification_Arrival"),
         Engine::DateTime::Now().AddSeconds(static_cast<int>(std::ceil(*seconds)))});
}

void NotificationsManager::OnApplicationPause(bool pause)
{
    if (pause)
    {
        SendNotifications();
    }
    else
    {
        CancelAllNotifications();
    }
}

void NotificationsManager::OnApplicationQuit()
{
    SendNotifications();
}

} // namespace Brelto::Tidewake::Game
