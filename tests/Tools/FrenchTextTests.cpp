/*
 * Checks the shipped French and English text tables as data, without starting the game. Each test
 * loads the tables it needs and runs their texts against regular expressions or byte sequences. A
 * text that breaks a typesetting or wording rule does not stop its test, so one run lists them all
 * with their keys.
 */
#include "Support/GameHarness.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

namespace
{

nlohmann::ordered_json Table(const std::string& name)
{
    // A file that cannot be opened gives parse nothing to read, so it throws and the test fails.
    // The ordered type keeps the keys in file order, and failures come out in that order too.
    std::ifstream file(TestSupport::ShippedAssets() / "localization" / name);
    return nlohmann::ordered_json::parse(file);
}

// The placeholders of a text ({0}, {1}, ...) and its sprite tags, which a translation keeps as they are.
std::multiset<std::string> Markers(const std::string& text)
{
    static const std::regex MARKER(R"(\{\d+\}|<sprite[^>]*>)");
    // A multiset ignores order but counts repeats: "{1} {0}" equals "{0} {1}", while using {0}
    // twice differs from using it once.
    std::multiset<std::string> markers;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), MARKER); it != std::sregex_iterator(); ++it)
    {
        markers.insert(it->str());
    }
    return markers;
}

TEST(FrenchTextTest, EveryStringIsTypesetTheFrenchWay)
{
    const std::string NO_BREAK = "\u00a0";
    const std::string NARROW_NO_BREAK = "\u202f";
    // Matches unless " d’or" follows, with or without a plural s: "pièces d’or" passes, "pièces"
    // alone does not.
    static const std::regex BARE_PIECE("[Pp]ièce(?!s? d’or)");
    const auto french = Table("fr.json");
    for (const auto& [key, value] : french.items())
    {
        const std::string text = value.get<std::string>();
        // Going byte by byte is enough: the four marks are ASCII, and no byte of a longer UTF-8
        // character has an ASCII value.
        for (std::size_t i = 0; i < text.size(); ++i)
        {
            const char c = text[i];
            if (c != '?' && c != '!' && c != ':' && c != ';')
            {
                continue;
            }
            // The two spaces take two and three bytes in UTF-8. The tests on i keep the offset
            // from going below zero, so a mark that opens a text counts as unspaced.
            const bool spaced = (i >= 2 && text.compare(i - 2, 2, NO_BREAK) == 0) ||
                                (i >= 3 && text.compare(i - 3, 3, NARROW_NO_BREAK) == 0);
            EXPECT_TRUE(spaced) << key << ": \"" << c << "\" needs a no-break space before it in \"" << text
                                << "\"";
        }
        EXPECT_EQ(text.find(" " + NO_BREAK), std::string::npos) << key << ": one space in \"" << text << "\"";
        EXPECT_EQ(text.find('\''), std::string::npos) << key << ": the apostrophe is ’ in \"" << text << "\"";
        EXPECT_EQ(text.find("Réglages"), std::string::npos) << key << ": the settings are \"Paramètres\"";
        // Coins are "pièces d’or" and the parts of a boat "équipements": a bare "pièce" could be either.
        EXPECT_FALSE(std::regex_search(text, BARE_PIECE))
            << key << ": \"pièces d’or\" or \"équipements\" in \"" << text << "\"";
        EXPECT_EQ(text.find(NO_BREAK + NO_BREAK), std::string::npos)
            << key << ": one space is enough in \"" << text << "\"";
    }
}

// A number and its unit, or the word it counts, stay on one line: a no-break space between them.
TEST(FrenchTextTest, ANumberKeepsItsUnitOnItsLine)
{
    // The unit must be followed by a non-word character or the end, so "12 h" is caught but "12
    // heures" is not.
    static const std::regex PLAIN_SPACE(
        R"((\d|\{\d+\}) (pieds?|MN|km|nd|h|min|s|tr/min|L/h|XP|ans?|jours?|%|pièces?|traversées?|diamants?|jetons?)(\W|$))");
    const auto french = Table("fr.json");
    for (const auto& [key, value] : french.items())
    {
        const std::string text = value.get<std::string>();
        EXPECT_FALSE(std::regex_search(text, PLAIN_SPACE))
            << key << ": a plain space before a unit in \"" << text << "\"";
    }
}

// Each thing has one word in each language (the glossary of assets/README.md): the words it replaced stay
// out.
TEST(FrenchTextTest, EachThingHasOneWordInEachLanguage)
{
    // m_Pattern must not occur in any text of m_File; m_Word, the word to use instead, serves only
    // the failure message.
    struct Banned
    {
        const char* m_File;
        const char* m_Pattern;
        const char* m_Word;
    };
    // Case matters where it tells two forms apart: "12 nm" is refused, "12 NM" accepted. The
    // lookahead lets "capitaine de port" through.
    const Banned banned[] = {
        {"en.json", R"(\b[Jj]ourneys?\b)", "voyage"},
        {"en.json", R"(\b[Cc]aptain\b)", "skipper"},
        {"en.json", R"(\b[Ee]lements?\b)", "part"},
        {"en.json", R"(\d nm\b)", "NM"},
        {"fr.json", R"([Tt]rajets?\b)", "traversée"},
        {"fr.json", R"(\b[Mm]illes\b)", "MN"},
        {"fr.json", R"(nœuds)", "nd"},
        {"fr.json", R"([Cc]apitaine(?! de port))", "skipper"},
        {"fr.json", R"(chantier naval)", "chantier"},
        {"fr.json", R"([Bb]outique (du|de votre) téléphone)", "magasin d’applis"},
        {"fr.json", R"(\btriés?\b)", "filtrés"},
        {"fr.json", R"(\b(Hard top|reaching)\b)", "a French word"},
    };
    for (const Banned& rule : banned)
    {
        const std::regex pattern(rule.m_Pattern);
        const auto table = Table(rule.m_File);
        for (const auto& [key, value] : table.items())
        {
            const std::string text = value.get<std::string>();
            EXPECT_FALSE(std::regex_search(text, pattern))
                << rule.m_File << " " << key << ": \"" << rule.m_Word << "\" is the word, in \"" << text
                << "\"";
        }
    }
}

TEST(FrenchTextTest, BothLanguagesHaveTheSameKeysPlaceholdersAndPictograms)
{
    const auto english = Table("en.json");
    const auto french = Table("fr.json");
    for (const auto& [key, value] : english.items())
    {
        // Has to stop the test: french is const, and reading an absent key of a const object with
        // [] is undefined.
        ASSERT_TRUE(french.contains(key)) << key << " has no French text";
        EXPECT_EQ(Markers(value.get<std::string>()), Markers(french[key].get<std::string>())) << key;
    }
    // The other direction needs only the keys, since the markers of shared keys were compared
    // above.
    for (const auto& [key, value] : french.items())
    {
        EXPECT_TRUE(english.contains(key)) << key << " has no English text";
    }
}

} // namespace
