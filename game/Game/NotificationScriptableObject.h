#pragma once

#include "engine/Assets/AssetDatabase.h"

#include <string>

namespace Brelto::Tidewake::Game
{

// One local reminder (assets/data/notifications/): its identifier, title as written, text key and delay
// after the player leaves the game.
class NotificationScriptableObject
{
public:
    static constexpr const char* ASSET_TYPE = "notifications";

    // Throws Engine::AssetError naming the file and field of a bad value.
    static NotificationScriptableObject Load(const Engine::AssetReader& reader);

    std::string m_ID;
    std::string m_TitleValue;
    std::string m_DescriptionKey;
    int m_FireTimeInSeconds = 0;
};

} // namespace Brelto::Tidewake::Game
