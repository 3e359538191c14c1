#pragma once

#include "engine/Core/Event.h"
#include "engine/Services/StringTable.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

// The localization service: one string table per locale, the selected locale and its change event.
// Locales are named by their code ("en", "fr"), which is also the file name of their table.
class Localization
{
public:
    static constexpr std::string_view FALLBACK_LOCALE = "en";
    // The singular form of a text with a count: "<key>_One" is used when the first argument is a whole
    // number that the locale's plural rule calls one (English 1; French 0 and 1), "<key>" otherwise.
    static constexpr std::string_view ONE_SUFFIX = "_One";

    static Localization& Instance();

    // Loads <code>.json of every locale in `folder`; throws AssetError for a table that does not read.
    // The first locale in code order is selected until the game selects one.
    void LoadTables(const std::filesystem::path& folder);
    void AddTable(const std::string& code, StringTable table);
    // Forgets every table and the selection (tests).
    void Clear();

    bool IsInitialized() const { return !m_Tables.empty(); }
    // Codes of the available locales, in code order.
    std::vector<std::string> AvailableLocales() const;
    bool HasLocale(std::string_view code) const;
    const std::string& SelectedLocale() const { return m_Selected; }
    // Selects a loaded locale and raises OnSelectedLocaleChanged when it differs from the current one.
    // Returns false (and changes nothing) for a code without a table.
    bool SelectLocale(std::string_view code);

    // Text of `key` in the selected locale; a key missing there comes from the fallback locale, and a key
    // missing everywhere reads as itself, so a gap shows instead of a blank.
    std::string GetString(std::string_view key) const;
    // The same with its "{n}" filled, in the singular form "<key>_One" when there is one and the count
    // ({0}) is one in the locale.
    std::string GetString(std::string_view key, const std::vector<std::string>& arguments) const;
    // Whether a count as the locale writes it is one by the locale's plural rule.
    static bool IsOne(std::string_view count, std::string_view code);
    bool HasKey(std::string_view key) const;
    const StringTable* Table(std::string_view code) const;

    // Replaces each "{n}" with arguments[n]; "{{" and "}}" stand for braces, and a placeholder without an
    // argument stays as written.
    static std::string FormatArguments(std::string_view pattern, const std::vector<std::string>& arguments);
    // The "#,0" pattern: a whole number with thousands grouped the way the locale writes them.
    static std::string FormatNumber(std::int64_t value, std::string_view code);

    // Language of the device (ISO 639 code in lower case, "" when the system names none).
    static std::string SystemLanguage();
    static void SetSystemLanguageOverride(std::optional<std::string> language);

    Event<const std::string&> OnSelectedLocaleChanged;

private:
    std::map<std::string, StringTable, std::less<>> m_Tables;
    std::string m_Selected;
    static inline std::optional<std::string> s_SystemLanguageOverride;
};

} // namespace Engine
