/*
 * Writes a section's title and subtitle in the current language, each only if its text reference
 * resolves; the texts stay as they are until Initialization runs again.
 */
#include "game/Interfaces/Shops/GeneralShopElementTitle.h"

#include "engine/Services/Localization.h"
#include "engine/UI/Text.h"
#include "game/Content/GeneralShopElementScriptableObject.h"

namespace Brelto::Tidewake::Interfaces
{

void GeneralShopElementTitle::Initialization(const GeneralShopElementScriptableObject& section)
{
    const auto& localization = Engine::Localization::Instance();
    if (Engine::UI::Text* title = m_LocalizationTitle.Get())
    {
        title->m_Text = localization.GetString(section.m_LocalizationTitleKey);
    }
    if (Engine::UI::Text* subtitle = m_LocalizationSubTitle.Get())
    {
        // The subtitle is optional: an empty key clears the line instead of being looked up.
        subtitle->m_Text = section.m_LocalizationSubTitleKey.empty()
                               ? ""
                               : localization.GetString(section.m_LocalizationSubTitleKey);
    }
}

} // namespace Brelto::Tidewake::Interfaces
