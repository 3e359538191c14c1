#include "engine/UI/FontLibrary.h"
#include "engine/UI/Utf8.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace
{
// Pictographs of the emoji blocks; letters, accents and punctuation come from the text fonts.
bool IsPictograph(char32_t c)
{
    return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF);
}

// The build cuts the emoji font down to what the content uses: every emoji written in the shipped content
// (weather icons, texts) must still be in it.
TEST(EmojiFont, HoldsEveryEmojiOfTheContent)
{
    auto& fonts = Engine::UI::FontLibrary::Instance();
    int checked = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(TIDEWAKE_SOURCE_DIR) / "assets"))
    {
        if (!entry.is_regular_file() || entry.path().extension() != ".json")
        {
            continue;
        }
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        for (const char32_t c : Engine::UI::Utf8::Decode(text.str()))
        {
            if (IsPictograph(c))
            {
                ++checked;
                EXPECT_TRUE(fonts.HasGlyph(Engine::UI::FontLibrary::EMOJI_FONT, c))
                    << entry.path().filename().string() << ": U+" << std::hex << static_cast<unsigned>(c);
            }
        }
    }
    EXPECT_GT(checked, 0) << "the content shows emoji";
}
} // namespace
