/*
 * Puts a sprite tag before a localized phrase, so the mark and the words form one string; the
 * count is inserted as is, zero included.
 */
#include "game/Interfaces/Kit/WearCounts.h"

#include "engine/Services/Localization.h"

namespace Brelto::Tidewake::Interfaces
{

std::string WearCounts::Worn(int count)
{
    return std::string(SPRITE_WEAR) + " " +
           Engine::Localization::Instance().GetString("Hangar_Worn", {std::to_string(count)});
}

std::string WearCounts::Broken(int count)
{
    return std::string(SPRITE_DESTROY) + " " +
           Engine::Localization::Instance().GetString("Hangar_Broken", {std::to_string(count)});
}

} // namespace Brelto::Tidewake::Interfaces
