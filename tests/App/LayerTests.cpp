/*
 * Scans the source tree as plain text to enforce two rules on the game and app folders: no
 * includes of platform libraries, and no colours or type looks written outside the style sheet.
 * Each rule has a scanner that walks a folder and returns the offending lines with their file and
 * number. Each scanner is used by two tests, one that expects nothing from the real sources and
 * one that runs it on sample files with known offences, so a pattern that stopped matching would
 * not go unnoticed.
 */
#include "Support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace
{
// "file:line: text" of every include of a platform library (SDL, OpenGL ES, EGL, SQLite, emscripten's
// browser interfaces) under `folder`: only the engine may use them.
std::vector<std::string> PlatformIncludes(const std::filesystem::path& folder)
{
    // The pattern is anchored to the start of the line and allows spaces around the hash, so an
    // include behind // does not match. The names are prefixes: SDL covers both SDL.h and
    // SDL2/SDL_ttf.h, and GLES covers GLES3/gl3.h.
    static const std::regex platform(
        R"(^\s*#\s*include\s*[<"](SDL|GLES|GL/|EGL/|KHR/|sqlite3|emscripten)[^>"]*[>"])");
    std::vector<std::string> found;
    // A folder that does not exist makes the iterator throw, so a wrong path fails the test and
    // does not pass as having no offences.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
        {
            continue;
        }
        std::ifstream file(entry.path());
        int number = 0;
        for (std::string line; std::getline(file, line);)
        {
            ++number;
            if (std::regex_search(line, platform))
            {
                found.push_back(entry.path().string() + ":" + std::to_string(number) + ": " + line);
            }
        }
    }
    return found;
}

// "file:line: text" of every colour or type look written out under `folder` rather than taken from the style
// sheet: a hex colour, a palette value, a type look built on the spot, or a font material named in place of
// one. The style sheet itself (Kit/Style.h) is exempt, and so are the font materials where they are
// registered (Kit/StyleSheet.cpp).
std::vector<std::string> StyleBypasses(const std::filesystem::path& folder)
{
    // The word boundary after six digits leaves longer constants alone: 0xF5B700 is reported but
    // 0x9E3779B9 is not. Palette names count only when written wholly in capitals, so Palette::SEA
    // matches while Palette::Mixed, a function call, does not.
    static const std::regex colour(
        R"(FromHex\s*\(\s*0x|\b0x[0-9A-Fa-f]{6}\b|"#[0-9A-Fa-f]{6}([0-9A-Fa-f]{2})?"|\bPalette::[A-Z][A-Z_]*\b)");
    static const std::string materials = "\"(Title|TitleShadow|TitleOutline|Heading|Body|BodyMedium|BodyBold|"
                                         "Caption|Number)\"";
    // A material name alone is not enough, since "Title" can also be an ordinary node name. It
    // counts when returned as a literal or passed to one of the text measuring or drawing calls;
    // building a TextLook counts with any material.
    static const std::regex look(R"(\bTextLook\s*[{(]|return\s+)" + materials +
                                 R"(\s*;|(TextWidth|TextHeight|DrawText)\s*\(.*)" + materials);
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
        {
            continue;
        }
        const std::string path = entry.path().generic_string();
        const auto endsWith = [&](std::string_view tail)
        {
            // The size check must come first: with a path shorter than the tail, the subtraction
            // would wrap around and compare would throw. The slash that starts each tail keeps a
            // folder such as ToolKit from matching Kit.
            return path.size() >= tail.size() &&
                   path.compare(path.size() - tail.size(), tail.size(), tail) == 0;
        };
        if (endsWith("/Kit/Style.h"))
        {
            continue;
        }
        // This lifts only the check on looks; a literal colour in that file is still reported.
        const bool registersFonts = endsWith("/Kit/StyleSheet.cpp");
        std::ifstream file(entry.path());
        int number = 0;
        for (std::string line; std::getline(file, line);)
        {
            // Counted before comment lines are skipped, so the reported numbers stay those of the
            // file.
            ++number;
            const auto first = line.find_first_not_of(" \t");
            // Only lines that begin with // are skipped; a colour in a comment after code, or
            // inside a block comment, is still matched.
            if (first != std::string::npos && line.compare(first, 2, "//") == 0)
            {
                continue;
            }
            if (std::regex_search(line, colour) || (!registersFonts && std::regex_search(line, look)))
            {
                found.push_back(path + ":" + std::to_string(number) + ": " + line);
            }
        }
    }
    return found;
}
} // namespace

TEST(Layers, TheGameAndTheAppIncludeNoPlatformLibrary)
{
    for (const char* folder : {"game", "app"})
    {
        const auto found = PlatformIncludes(std::filesystem::path(TIDEWAKE_SOURCE_DIR) / folder);
        EXPECT_TRUE(found.empty()) << folder << " includes what only the engine may:\n"
                                   << testing::PrintToString(found);
    }
}

TEST(Layers, ThePlatformIncludeCheckFindsEveryLibrary)
{
    TestSupport::TempFolder folder;
    std::filesystem::create_directories(folder / "Area");
    std::ofstream(folder / "Area" / "Bad.cpp") << "#include \"game/Fine.h\"\n"
                                                  "#include <SDL.h>\n"
                                                  "  #  include <GLES3/gl3.h>\n"
                                                  "#include <EGL/egl.h>\n"
                                                  "#include <sqlite3.h>\n"
                                                  "#include <SDL2/SDL_ttf.h>\n"
                                                  "#include <emscripten/html5.h>\n"
                                                  "// #include <SDL.h> in a comment line is no include\n";
    // The same include in a text file must be ignored, because only .h and .cpp files are scanned.
    std::ofstream(folder / "Area" / "Notes.txt") << "#include <SDL.h>\n";
    const auto found = PlatformIncludes(folder.Path());
    ASSERT_EQ(found.size(), 6u) << testing::PrintToString(found);
    EXPECT_NE(found.front().find("Bad.cpp:2: #include <SDL.h>"), std::string::npos) << found.front();
}

TEST(Layers, TheGameAndTheAppTakeEveryColourAndTypeLookFromTheStyleSheet)
{
    for (const char* folder : {"game", "app"})
    {
        const auto found = StyleBypasses(std::filesystem::path(TIDEWAKE_SOURCE_DIR) / folder);
        EXPECT_TRUE(found.empty()) << folder << " writes out what Kit/Style.h names (add a role there):\n"
                                   << testing::PrintToString(found);
    }
}

TEST(Layers, TheStyleSheetCheckFindsEveryWayAroundIt)
{
    TestSupport::TempFolder folder;
    std::filesystem::create_directories(folder / "Interfaces" / "Kit");
    std::ofstream(folder / "Interfaces" / "Bad.cpp")
        << "image.m_Color = Style::ACCENT;\n"
           "image.m_Color = Engine::Color::FromHex(0x1D7FB8);\n"
           "BadgeTexture(0xF5B700, \"\");\n"
           "const char* css = \"#0B3C5D\";\n"
           "image.m_Color = Style::Palette::SEA;\n"
           "Text(kit, node, \"\", Style::TextLook{\"Number\", 32.0f}, Style::INK);\n"
           "Text(kit, node, \"\", Style::BODY_BOLD.Sized(32.0f), Style::INK);\n"
           "canvas.DrawText(0, 0, label, \"BodyBold\", 30, white);\n"
           "    return \"BodyBold\";\n"
           "const std::uint32_t seed = 0x9E3779B9;\n"
           "Label(card, \"Title\", 48.0f, 32.0f, 888.0f, 72.0f, key, HEADING, INK);\n"
           "const Color c = Earth::Palette::Mixed(a, b, t);\n"
           "// Engine::Color::FromHex(0xFFFFFF) in a comment is no colour\n";
    std::ofstream(folder / "Interfaces" / "Kit" / "Style.h")
        << "inline constexpr Color SEA = Color::FromHex(0x1D7FB8);\n";
    // The first two lines use material names, which this file may do, and the fourth builds its
    // colour from a variable. Only the third, a literal colour, is an offence.
    std::ofstream(folder / "Interfaces" / "Kit" / "StyleSheet.cpp")
        << "fonts.GetMaterial(\"TitleOutline\");\nreturn \"Body\";\nColor c = Color::FromHex(0xFFFFFF);\n"
           "Color read = Color::FromHex(static_cast<unsigned>(bits));\n";
    const auto found = StyleBypasses(folder.Path());
    // Seven offences in Bad.cpp and one in StyleSheet.cpp. Together with the searches below, the
    // exact count shows that nothing else was reported.
    ASSERT_EQ(found.size(), 8u) << testing::PrintToString(found);
    for (const char* expected : {"Bad.cpp:2:", "Bad.cpp:3:", "Bad.cpp:4:", "Bad.cpp:5:", "Bad.cpp:6:",
                                 "Bad.cpp:8:", "Bad.cpp:9:", "StyleSheet.cpp:3:"})
    {
        // Searches the whole list because the order in which a directory's files are visited is
        // not specified. The colon after each number keeps one line number from matching the start
        // of a longer one.
        EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                                [&](const std::string& line)
                                { return line.find(expected) != std::string::npos; }))
            << expected << " not found in " << testing::PrintToString(found);
    }
}
