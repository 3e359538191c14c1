/*
 * Checks text lookup by locale with its fallbacks, placeholder filling, singular forms, number
 * grouping and the string tables themselves. The tables and the selected locale live in one shared
 * Localization instance, so the tests that fill it clear it before and after. LocalizedString sits
 * on top of it and sends its text to subscribers when refreshed or when the locale changes. The
 * shipped tables are read from the source tree and must match each other key for key.
 */
#include "Support/TempFolder.h"
#include "engine/Assets/AssetDatabase.h"
#include "engine/Services/Localization.h"
#include "engine/Services/LocalizedString.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace
{
using Engine::Localization;
using Engine::StringTable;
using Entries = std::map<std::string, std::string, std::less<>>;

// Gives each test the same two tables in the shared instance. "Only" is left out of the French one
// on purpose, to exercise the fallback to English.
class LocalizationTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Localization& localization = Localization::Instance();
        localization.Clear();
        localization.AddTable("en", StringTable(Entries{{"Level", "Level {0}"}, {"Only", "English only"}}));
        localization.AddTable("fr", StringTable(Entries{{"Level", "Niveau {0}"}}));
    }
    void TearDown() override { Localization::Instance().Clear(); }
};
} // namespace

TEST_F(LocalizationTest, LooksKeysUpInTheSelectedLocaleWithFallbacks)
{
    Localization& localization = Localization::Instance();
    EXPECT_EQ(localization.SelectedLocale(), "en");
    EXPECT_TRUE(localization.SelectLocale("fr"));
    EXPECT_EQ(localization.GetString("Level", {"3"}), "Niveau 3");
    EXPECT_EQ(localization.GetString("Only"), "English only") << "missing in French: English text";
    EXPECT_EQ(localization.GetString("Nowhere"), "Nowhere") << "missing everywhere: the key shows";
    // A locale without a table is refused and the selection stays as it was.
    EXPECT_FALSE(localization.SelectLocale("de"));
    EXPECT_EQ(localization.SelectedLocale(), "fr");
}

TEST_F(LocalizationTest, FillsPlaceholders)
{
    struct Case
    {
        const char* m_Pattern;
        std::vector<std::string> m_Arguments;
        const char* m_Expected;
    };
    // Arguments may be used in any order and more than once. An index with no argument stays as
    // written, doubled braces give plain ones, and a brace that is unclosed or holds no number is
    // copied through.
    const Case cases[] = {
        {"{0} of {1}", {"3", "7"}, "3 of 7"},  {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"missing {2}", {"a"}, "missing {2}"}, {"{{0}} {0}", {"x"}, "{0} x"},
        {"open {", {"x"}, "open {"},           {"{name}", {"x"}, "{name}"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Localization::FormatArguments(c.m_Pattern, c.m_Arguments), c.m_Expected) << c.m_Pattern;
    }
}

// A count of one takes the text's "_One" form by the locale's rule: English for 1 alone, French for 0 and 1.
TEST(LocalizationPlurals, ACountOfOneTakesTheSingularFormOfItsLocale)
{
    Localization& localization = Localization::Instance();
    localization.Clear();
    localization.AddTable(
        "en",
        StringTable(Entries{{"Voyages", "{0} voyages"}, {"Voyages_One", "{0} voyage"}, {"Plain", "{0} NM"}}));
    localization.AddTable(
        "fr", StringTable(Entries{{"Voyages", "{0} traversées"}, {"Voyages_One", "{0} traversée"}}));
    struct Case
    {
        const char* m_Locale;
        const char* m_Count;
        const char* m_Expected;
    };
    // Counts arrive as formatted text, so a leading 1 is not enough: "1,001", "1.5" and the French
    // thousand all take the plural. A word such as "one" is no count and takes the plural too.
    const Case cases[] = {
        {"en", "1", "1 voyage"},         {"en", "0", "0 voyages"},
        {"en", "2", "2 voyages"},        {"en", "1,001", "1,001 voyages"},
        {"en", "1.5", "1.5 voyages"},    {"en", "one", "one voyages"},
        {"fr", "1", "1 traversée"},      {"fr", "0", "0 traversée"},
        {"fr", "2", "2 traversées"},     {"fr", "1\u202f000", "1\u202f000 traversées"},
        {"fr", "1,5", "1,5 traversées"},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(localization.SelectLocale(c.m_Locale));
        EXPECT_EQ(localization.GetString("Voyages", {c.m_Count}), c.m_Expected)
            << c.m_Locale << " " << c.m_Count;
    }
    // A text without a singular form, or a call without a count, keeps its one form.
    ASSERT_TRUE(localization.SelectLocale("en"));
    // "Plain" has no "_One" entry, so even a count of 1 uses the normal text.
    EXPECT_EQ(localization.GetString("Plain", {"1"}), "1 NM");
    EXPECT_EQ(localization.GetString("Voyages"), "{0} voyages");
    localization.Clear();
}

TEST(LocalizationNumbers, GroupsThousandsPerLocale)
{
    // The UTF-8 bytes of U+202F, the character the plural cases write as an escape.
    const std::string nnbsp = "\xE2\x80\xAF";
    EXPECT_EQ(Localization::FormatNumber(12345, "en"), "12,345");
    EXPECT_EQ(Localization::FormatNumber(12345, "fr"), "12" + nnbsp + "345");
    EXPECT_EQ(Localization::FormatNumber(9999999, "fr"), "9" + nnbsp + "999" + nnbsp + "999");
    EXPECT_EQ(Localization::FormatNumber(999, "en"), "999");
    EXPECT_EQ(Localization::FormatNumber(0, "fr"), "0");
    // The sign takes no part in the grouping: seven digits split as 1, 3 and 3 behind it.
    EXPECT_EQ(Localization::FormatNumber(-1234567, "en"), "-1,234,567");
    // The magnitude of INT64_MIN does not fit an int64_t, so simply negating the value before
    // taking its digits would overflow.
    EXPECT_EQ(Localization::FormatNumber(INT64_MIN, "en"), "-9,223,372,036,854,775,808");
}

TEST_F(LocalizationTest, LocaleChangeReRendersListeningStrings)
{
    Engine::LocalizedString level("Level");
    level.Arguments().push_back("5");
    std::vector<std::string> texts;
    auto subscription =
        level.OnStringChanged.Subscribe([&](const std::string& text) { texts.push_back(text); });
    level.RefreshString();
    // The first call renders "Niveau 5"; the second changes nothing and must send no text.
    Localization::Instance().SelectLocale("fr");
    Localization::Instance().SelectLocale("fr");
    // Changing an argument sends nothing by itself; the new value goes out with the next refresh,
    // which is why exactly three texts are expected.
    level.Arguments()[0] = "6";
    level.RefreshString();
    EXPECT_EQ(texts, (std::vector<std::string>{"Level 5", "Niveau 5", "Niveau 6"}));

    Engine::LocalizedString empty;
    EXPECT_EQ(empty.GetLocalizedString(), "");
}

TEST(LocalizationTables, ShippedTablesHaveTheSameSortedKeys)
{
    const std::filesystem::path folder =
        std::filesystem::path(TIDEWAKE_SOURCE_DIR) / "assets" / "localization";
    const auto english = StringTable::LoadJson(folder / "en.json");
    const auto french = StringTable::LoadJson(folder / "fr.json");
    // Both directions are needed: each loop finds only the keys the other table lacks.
    for (const auto& [key, text] : english.Entries())
    {
        EXPECT_NE(french.Find(key), nullptr) << key << " is missing in fr.json";
    }
    for (const auto& [key, text] : french.Entries())
    {
        EXPECT_NE(english.Find(key), nullptr) << key << " is missing in en.json";
    }
    // The files are kept one key a line, sorted, so that merges stay readable.
    for (const char* name : {"en.json", "fr.json"})
    {
        std::ifstream file(folder / name);
        std::string line;
        std::string previous;
        while (std::getline(file, line))
        {
            if (line == "{" || line == "}")
            {
                continue;
            }
            // Searching backwards from position 0 can match only at the start of the line, so this
            // demands two spaces and a quote.
            EXPECT_EQ(line.rfind("  \"", 0), 0u) << name << ": " << line;
            // The key starts after the two spaces and the quote, at position 3. In a line
            // beginning with "Level" the closing quote is at 8, which gives 8 - 3 = 5 characters.
            const std::string key = line.substr(3, line.find('"', 3) - 3);
            // The strict comparison also rejects a key that appears twice. It goes by character
            // codes, so upper case sorts before lower case.
            EXPECT_LT(previous, key) << name << ": keys out of order at " << key;
            previous = key;
        }
    }
}

TEST(LocalizationTables, BadTablesFailWithTheFile)
{
    const TestSupport::TempFolder folder;
    {
        std::ofstream(folder / "en.json") << "{\"Key\": 3}";
    }
    try
    {
        StringTable::LoadJson(folder / "en.json");
        ADD_FAILURE() << "a number is not a text";
    }
    catch (const Engine::AssetError& error)
    {
        EXPECT_EQ(error.Field(), "Key");
    }
    // A missing file throws the same error type and does not pass for an empty table.
    EXPECT_THROW(StringTable::LoadJson(folder / "missing.json"), Engine::AssetError);
}
