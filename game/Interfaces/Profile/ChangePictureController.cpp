/*
 * Supplies the picture chooser with the library's pictures and with the saved picture's index.
 * Unlike the flags, a missing choice does not fall back to the first entry.
 */
#include "game/Interfaces/Profile/ChangePictureController.h"

#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/LibraryManager.h"

namespace Brelto::Tidewake::Interfaces
{

std::vector<std::string> ChangePictureController::ComputeElements() const
{
    const auto* library = Game::LibraryManager::Instance();
    return library != nullptr ? library->m_Pictures : std::vector<std::string>{};
}

int ChangePictureController::ComputeElementID() const
{
    const auto* save = Data::SaveManager::Instance();
    const auto* player = save != nullptr ? save->_SavePlayerManager() : nullptr;
    // -1 matches no index, so nothing is marked without a saved player.
    return player != nullptr ? player->PlayerPictureID() : -1;
}

} // namespace Brelto::Tidewake::Interfaces
