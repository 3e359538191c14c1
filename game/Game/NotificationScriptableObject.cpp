/*
 * Builds one reminder from a data asset, reading its four fields first and then refusing an empty
 * ID or a negative delay.
 */
#include "game/Game/NotificationScriptableObject.h"

namespace Brelto::Tidewake::Game
{

NotificationScriptableObject NotificationScriptableObject::Load(const Engine::AssetReader& reader)
{
    NotificationScriptableObject notification;
    notification.m_ID = reader.Get<std::string>("m_ID");
    notification.m_TitleValue = reader.Get<std::string>("m_TitleValue");
    notification.m_DescriptionKey = reader.Get<std::string>("m_DescriptionKey");
    notification.m_FireTimeInSeconds = reader.Get<int>("m_FireTimeInSeconds");
    if (notification.m_ID.empty())
    {
        throw Engine::AssetError(reader.File(), reader.FieldPath("m_ID"), "is empty");
    }
    // Zero is allowed: NotificationsManager adds the delay to the current time, so such a reminder
    // is due as soon as it is scheduled.
    if (notification.m_FireTimeInSeconds < 0)
    {
        throw Engine::AssetError(reader.File(), reader.FieldPath("m_FireTimeInSeconds"), "is negative");
    }
    return notification;
}

} // namespace Brelto::Tidewake::Game
