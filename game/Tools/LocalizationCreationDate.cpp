#include "game/Tools/LocalizationCreationDate.h"

#include "engine/Calendar/DateTime.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"

namespace Brelto::Tidewake::Tools
{

void LocalizationCreationDate::ChangeLocalizedText()
{
    auto* save = Data::SaveManager::Instance();
    const Data::SavePlayerManager* player = save != nullptr ? save->_SavePlayerManager() : nullptr;
    const std::string saved = player != nullptr ? player->PlayerCreateAccountDate() : std::string();
    const auto date = Engine::DateTime::ParseExact(saved, DATE_FORMAT);
    // A stored date that does not read is shown as stored rather than as a wrong date.
    if (!date || m_LocalizationKeyCreationDate.empty())
    {
        ShowText(saved);
        return;
    }
    ShowText(date->Format(Localize(m_LocalizationKeyCreationDate)));
}

} // namespace Brelto::Tidewake::Tools
