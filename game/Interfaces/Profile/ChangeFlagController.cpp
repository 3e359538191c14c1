/*
 * Supplies the language chooser with the library's flags and with the index of the one to mark.
 * Flags and language codes are separate lists tied only by position, so flag 2 must belong to code
 * 2 and both lists must keep the same order.
 */
#include "game/Interfaces/Profile/ChangeFlagController.h"

#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"
#include "game/Game/LibraryManager.h"
#include "game/Tools/LocalizationManager.h"

#include <algorithm>

namespace Brelto::Tidewake::Interfaces
{

std::vector<std::string> ChangeFlagController::ComputeElements() const
{
    // Without a library the chooser gets an empty list.
    const auto* library = Game::LibraryManager::Instance();
    return library != nullptr ? library->m_Flags : std::vector<std::string>{};
}

int ChangeFlagController::ComputeElementID() const
{
    return SavedLanguagePosition();
}

int ChangeFlagController::SavedLanguagePosition()
{
    const auto* save = Data::SaveManager::Instance();
    const auto* player = save != nullptr ? save->_SavePlayerManager() : nullptr;
    const auto* localization = Tools::LocalizationManager::Instance();
    if (player == nullptr || localization == nullptr)
    {
        return 0;
    }
    const auto codes = localization->LanguageCodes();
    // The search is by exact code: in a list en, fr, de a saved "de" gives 2, while an unknown
    // code gives 0.
    const auto found = std::find(codes.begin(), codes.end(), player->PlayerLocalesCode());
    return found != codes.end() ? static_cast<int>(found - codes.begin()) : 0;
}

} // namespace Brelto::Tidewake::Interfaces
