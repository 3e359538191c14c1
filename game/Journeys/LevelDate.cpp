/*
 * Reads the player's two saved dates as text and turns them into calendar dates. Each call goes
 * back to the save, so nothing is cached here and a changed save shows at once.
 */
#include "game/Journeys/LevelDate.h"

#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"

namespace Brelto::Tidewake::Journeys
{

namespace
{
const Data::SavePlayerManager* Player()
{
    const Data::SaveManager* save = Data::SaveManager::Instance();
    return save != nullptr ? save->_SavePlayerManager() : nullptr;
}

Engine::DateTime Parse(const std::string& text)
{
    // The day comes first, so "03/04" at the start means 3 April. DatePart runs on the fallback
    // too.
    return Engine::DateTime::ParseExact(text, LevelDate::SUMMARY_DATE_FORMAT)
        .value_or(Engine::DateTime::Today())
        .DatePart();
}
} // namespace

std::string LevelDate::GetDepartureDate()
{
    const Data::SavePlayerManager* player = Player();
    return player != nullptr ? player->PlayerDate() : std::string();
}

Engine::DateTime LevelDate::GetDepartureDateTime()
{
    return Parse(GetDepartureDate());
}

std::string LevelDate::GetCreateAccountDate()
{
    const Data::SavePlayerManager* player = Player();
    return player != nullptr ? player->PlayerCreateAccountDate() : std::string();
}

Engine::DateTime LevelDate::GetCreateAccountDateTime()
{
    return Parse(GetCreateAccountDate());
}

} // namespace Brelto::Tidewake::Journeys
