/*
 * Reads two dates from the player record, either as saved text or parsed with SUMMARY_DATE_FORMAT.
 * Without a save manager or a player, the text getters return an empty string.
 */
#include "game/Gameplay/LevelDate.h"

#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"

namespace Brelto::Tidewake::Gameplay
{

namespace
{
const Data::SavePlayerManager* Player()
{
    auto* save = Data::SaveManager::Instance();
    return save ? save->_SavePlayerManager() : nullptr;
}
} // namespace

std::string LevelDate::GetDepartureDate()
{
    const auto* player = Player();
    return player ? player->PlayerDate() : std::string();
}

std::optional<Engine::DateTime> LevelDate::GetDepartureDateTime()
{
    // Parsed on each call, so the result follows the current saved text; callers must check that
    // it holds a value.
    return Engine::DateTime::ParseExact(GetDepartureDate(), SUMMARY_DATE_FORMAT);
}

std::string LevelDate::GetCreateAccountDate()
{
    const auto* player = Player();
    return player ? player->PlayerCreateAccountDate() : std::string();
}

std::optional<Engine::DateTime> LevelDate::GetCreateAccountDateTime()
{
    return Engine::DateTime::ParseExact(GetCreateAccountDate(), SUMMARY_DATE_FORMAT);
}

} // namespace Brelto::Tidewake::Gameplay
