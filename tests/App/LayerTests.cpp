/*
 * Scans the sources of the game and app folders for direct includes of platform libraries and
 * fails with the list of offending lines. One test runs the scan on the real tree. The other
 * plants a folder with known good and bad lines, so that an empty result in the first cannot come
 * from a pattern that matches nothing.
 */
#include "Support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace
{
// "file:line: text" of every include of a platform library (SDL, OpenGL ES, EGL, SQLite) under `folder`:
// only the engine may use them.
std::vector<std::string> PlatformIncludes(const std::filesystem::path& folder)
{
    // The library name must start right after the bracket or quote, so <SDL2/SDL_ttf.h> matches
    // through its SDL prefix while "game/Fine.h" does not. The ^ anchor keeps out includes that
    // stand behind a comment sign.
    static const std::regex platform(R"(^\s*#\s*include\s*[<"](SDL|GLES|GL/|EGL/|KHR/|sqlite3)[^>"]*[>"])");
    std::vector<std::string> found;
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
            // Counted before the match, so the first line is 1, as editors count.
            ++number;
            if (std::regex_search(line, platform))
            {
                found.push_back(entry.path().string() + ":" + std::to_string(number) + ": " + line);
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
                                                  "// #include <SDL.h> in a comment line is no include\n";
    std::ofstream(folder / "Area" / "Notes.txt") << "#include <SDL.h>\n";
    const auto found = PlatformIncludes(folder.Path());
    // Five hits: SDL, GLES3, EGL, sqlite3 and SDL2. The game header, the comment line and the .txt
    // file add none.
    ASSERT_EQ(found.size(), 5u) << testing::PrintToString(found);
    EXPECT_NE(found.front().find("Bad.cpp:2: #include <SDL.h>"), std::string::npos) << found.front();
}
