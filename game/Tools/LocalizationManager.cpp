#include "game/Tools/LocalizationManager.h"

#include "engine/Assets/AssetDatabase.h"
#include "engine/Services/Localization.h"
#include "game/Data/SaveManager.h"
#include "game/Data/SavePlayerManager.h"

#include <algorithm>

namespace Brelto::Tidewake::Tools
{

void LocalizationManager::LoadTables(const Engine::AssetDatabase& assets)
{
    Engine::Localization::Instance().LoadTables(assets.Root() / "localization");
}

void LocalizationManager::WakeUp()
{
    // Each pair holds a system language and the locale code used for it. While the list is empty,
    // every saved code counts as unknown.
    m_LanguageMappings = {{"en", "en"}, {"fr", "fr"}};
}

void LocalizationManager::Initialization()
{
    const Data::SavePlayerManager* player = Data::SavedPlayer();
    const std::string saved = player != nullptr ? player->PlayerLocalesCode() : std::string();
    // A saved code that names none of the game's languages (an older build, a hand-edited store) is treated
    // like no choice at all, so the player gets a readable interface and a flag list that matches it.
    if (saved.empty() || !IsKnownCode(saved))
    {
        ChangeLocales(ComputeSystemLocaleCode(), true);
    }
    else
    {
        ChangeLocales(saved, false);
    }
}

void LocalizationManager::ChangeLocales(const std::string& code, bool withSave)
{
    // A request made while a change is still under way is dropped, not queued.
    if (m_IsActive)
    {
        return;
    }
    StartRoutine(CO_ChangeLocales(code, withSave));
}

Engine::Routine LocalizationManager::CO_ChangeLocales(std::string code, bool withSave)
{
    m_IsActive = true;
    Engine::Localization& localization = Engine::Localization::Instance();
    if (!localization.IsInitialized())
    {
        co_await Engine::WaitUntil{[&localization]
                                   {
                                       return localization.IsInitialized();
                                   }};
    }
    if (!code.empty() && localization.SelectLocale(code) && withSave)
    {
        if (Data::SavePlayerManager* player = Data::SavedPlayer())
        {
            player->ChangePlayerLocalesCode(code);
        }
    }
    m_IsActive = false;
}

std::string LocalizationManager::ComputeSystemLocaleCode() const
{
    const std::string language = Engine::Localization::SystemLanguage();
    // The first match wins, and a system language outside the list falls back to
    // DEFAULT_LOCALE_CODE.
    for (const auto& [systemLanguage, code] : m_LanguageMappings)
    {
        if (systemLanguage == language)
        {
            return code;
        }
    }
    return DEFAULT_LOCALE_CODE;
}

std::vector<std::string> LocalizationManager::LanguageCodes() const
{
    std::vector<std::string> codes;
    for (const auto& [systemLanguage, code] : m_LanguageMappings)
    {
        codes.push_back(code);
    }
    return codes;
}

bool LocalizationManager::IsKnownCode(const std::string& code) const
{
    return std::any_of(m_LanguageMappings.begin(), m_LanguageMappings.end(),
                       [&code](const auto& mapping) { return mapping.second == code; });
}

std::string LocalizationManager::FormatBigNumber(long long value)
{
    const std::string& locale = Engine::Localization::Instance().SelectedLocale();
    // With no locale selected yet, the number is written in the default locale's style.
    return Engine::Localization::FormatNumber(value, locale.empty() ? DEFAULT_LOCALE_CODE : locale);
}

std::string LocalizationManager::FormatSignedNumber(long long value, bool negative)
{
    if (value == 0)
    {
        return "0";
    }
    return WithSign(FormatBigNumber(value < 0 ? -value : value), negative);
}

std::string LocalizationManager::WithSign(const std::string& magnitude, bool negative)
{
    // Appended into one reserved string: GCC 12 at -O3 reads `sign + text` (an insert at the front of a
    // temporary) as an overlapping copy and raises a false -Wrestrict.
    std::string text;
    text.reserve(magnitude.size() + 1);
    text.push_back(negative ? '-' : '+');
    text.append(magnitude);
    return text;
}

} // namespace Brelto::Tidewake::Tools
