/*
 * Holds one string table per locale code and looks texts up in the selected one, then in the
 * fallback locale, and at last returns the key itself. LoadTables and AddTable fill the shared map
 * and keep m_Selected on a code that exists; SelectLocale changes it and tells the listeners.
 * Lookups with arguments also choose a singular text through IsOne and fill placeholders through
 * FormatArguments. IsOne reads counts in the grouped form FormatNumber writes, so the two must
 * change together.
 */
#include "engine/Services/Localization.h"

#include "engine/Assets/AssetDatabase.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>

namespace Engine
{

Localization& Localization::Instance()
{
    static Localization localization;
    return localization;
}

void Localization::LoadTables(const std::filesystem::path& folder)
{
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
    {
        throw AssetError(folder.string(), "", "is not a folder of string tables");
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
        {
            files.push_back(entry.path());
        }
    }
    // Besides reporting the mistake, this guarantees that the map's first entry exists when it is
    // used as the selection below.
    if (files.empty())
    {
        throw AssetError(folder.string(), "", "holds no string table");
    }
    // Filled apart from m_Tables, so a file that throws while loading leaves the present tables in
    // place.
    std::map<std::string, StringTable, std::less<>> tables;
    for (const auto& file : files)
    {
        // The file name without its extension is the locale code: fr.json becomes "fr".
        tables.emplace(file.stem().string(), StringTable::LoadJson(file));
    }
    m_Tables = std::move(tables);
    if (!HasLocale(m_Selected))
    {
        // Falls to the first code in sorted order. The change event is not raised here, only in
        // SelectLocale.
        m_Selected = m_Tables.begin()->first;
    }
}

void Localization::AddTable(const std::string& code, StringTable table)
{
    m_Tables.insert_or_assign(code, std::move(table));
    if (!HasLocale(m_Selected))
    {
        m_Selected = m_Tables.begin()->first;
    }
}

void Localization::Clear()
{
    m_Tables.clear();
    m_Selected.clear();
}

std::vector<std::string> Localization::AvailableLocales() const
{
    std::vector<std::string> codes;
    for (const auto& [code, table] : m_Tables)
    {
        codes.push_back(code);
    }
    return codes;
}

bool Localization::HasLocale(std::string_view code) const
{
    return m_Tables.find(code) != m_Tables.end();
}

bool Localization::SelectLocale(std::string_view code)
{
    if (!HasLocale(code))
    {
        return false;
    }
    if (m_Selected != code)
    {
        m_Selected = std::string(code);
        // Raised after m_Selected is set, so a listener that looks up a text already gets the new
        // locale. Selecting the current locale again returns true without an event.
        OnSelectedLocaleChanged.Invoke(m_Selected);
    }
    return true;
}

const StringTable* Localization::Table(std::string_view code) const
{
    // The result points into m_Tables, so it must not be kept across LoadTables or Clear.
    const auto found = m_Tables.find(code);
    return found != m_Tables.end() ? &found->second : nullptr;
}

bool Localization::HasKey(std::string_view key) const
{
    // Looks at the selected locale alone; GetString may still find the key in the fallback when
    // this returns false.
    const StringTable* table = Table(m_Selected);
    return table != nullptr && table->Find(key) != nullptr;
}

std::string Localization::GetString(std::string_view key) const
{
    for (std::string_view code : {std::string_view(m_Selected), FALLBACK_LOCALE})
    {
        if (const StringTable* table = Table(code))
        {
            if (const std::string* text = table->Find(key))
            {
                return *text;
            }
        }
    }
    return std::string(key);
}

bool Localization::IsOne(std::string_view count, std::string_view code)
{
    // A whole number as FormatNumber writes it (its thousands grouped), nothing else: a decimal or a word
    // takes the general form.
    std::string digits;
    for (std::size_t i = 0; i < count.size(); ++i)
    {
        const char c = count[i];
        if (c >= '0' && c <= '9')
        {
            digits += c;
        }
        else if (code == "fr" && count.substr(i, 3) == "\xE2\x80\xAF")
        {
            // The separator is three bytes in UTF-8: two are skipped here and the third by the
            // loop's own step.
            i += 2;
        }
        else if (code != "fr" && c == ',' && !digits.empty())
        {
            continue;
        }
        else
        {
            return false;
        }
    }
    // Nine digits at most keep std::stoi within an int: 999999999 fits, while ten digits might
    // not.
    if (digits.empty() || digits.size() > 9)
    {
        return false;
    }
    const int value = std::stoi(digits);
    // English: one for 1 alone; French: for 0 and 1 ("0 traversée faite").
    return code == "fr" ? value <= 1 : value == 1;
}

std::string Localization::GetString(std::string_view key, const std::vector<std::string>& arguments) const
{
    for (std::string_view code : {std::string_view(m_Selected), FALLBACK_LOCALE})
    {
        const StringTable* table = Table(code);
        const std::string* text = table != nullptr ? table->Find(key) : nullptr;
        if (text == nullptr)
        {
            continue;
        }
        // The count is the first argument, judged by the rule of the locale whose table has the
        // text, so a fallback text follows its own language. Without a singular entry the general
        // text is used.
        if (!arguments.empty() && IsOne(arguments.front(), code))
        {
            if (const std::string* one = table->Find(std::string(key) + std::string(ONE_SUFFIX)))
            {
                return FormatArguments(*one, arguments);
            }
        }
        return FormatArguments(*text, arguments);
    }
    return FormatArguments(key, arguments);
}

std::string Localization::FormatArguments(std::string_view pattern, const std::vector<std::string>& arguments)
{
    std::string result;
    result.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i)
    {
        const char c = pattern[i];
        // A doubled brace stands for one literal brace. With the argument "5", "{{{0}}}" gives
        // "{", then "5", then "}", so "{5}".
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c)
        {
            result += c;
            ++i;
            continue;
        }
        if (c == '{')
        {
            const std::size_t close = pattern.find('}', i + 1);
            const std::string_view inside =
                close == std::string_view::npos ? std::string_view() : pattern.substr(i + 1, close - i - 1);
            // Three digits at most keep the conversion to int in range. Anything else in braces,
            // or an index past the arguments, is copied as it stands: "{name}" stays "{name}".
            const bool isIndex =
                !inside.empty() && inside.size() <= 3 &&
                std::all_of(inside.begin(), inside.end(),
                            [](char d) { return std::isdigit(static_cast<unsigned char>(d)); });
            if (isIndex)
            {
                const auto index = static_cast<std::size_t>(std::stoi(std::string(inside)));
                if (index < arguments.size())
                {
                    result += arguments[index];
                    i = close;
                    continue;
                }
            }
        }
        result += c;
    }
    return result;
}

std::string Localization::FormatNumber(std::int64_t value, std::string_view code)
{
    // French groups thousands with a narrow no-break space (U+202F), English with a comma.
    const std::string separator = code == "fr" ? "\xE2\x80\xAF" : ",";
    const bool negative = value < 0;
    // Works on the magnitude as unsigned so that the smallest int64 does not overflow.
    std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(value + 1)) + 1u : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string result;
    // The first group takes what is left over from groups of three: 1234567 has 7 digits, so lead
    // is 1 and the result is "1,234,567"; 123456 has 6, so lead is 3 and gives "123,456".
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    result += digits.substr(0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3)
    {
        result += separator;
        result += digits.substr(i, 3);
    }
    // The sign is added after grouping so that it does not count as a digit.
    return negative ? "-" + result : result;
}

std::string Localization::SystemLanguage()
{
    if (s_SystemLanguageOverride)
    {
        // Returned exactly as it was set, without the lower-casing done below.
        return *s_SystemLanguageOverride;
    }
    std::string language;
    if (SDL_Locale* locales = SDL_GetPreferredLocales())
    {
        // Only the first preferred locale counts. SDL ends the list with a null language, so an
        // empty list leaves the string empty.
        if (locales[0].language != nullptr)
        {
            language = locales[0].language;
        }
        SDL_free(locales);
    }
    // Taking unsigned char matters, since std::tolower is undefined for negative values.
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return language;
}

void Localization::SetSystemLanguageOverride(std::optional<std::string> language)
{
    s_SystemLanguageOverride = std::move(language);
}

} // namespace Engine
