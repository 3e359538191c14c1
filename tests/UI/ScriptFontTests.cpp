#include "engine/UI/FontLibrary.h"
#include "engine/UI/Utf8.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using Engine::UI::FontLibrary;

struct Name
{
    const char* m_Script;
    const char* m_Text;
};

// Names a player may give in six scripts the interface fonts do not draw.
const std::vector<Name>& Names()
{
    static const std::vector<Name> names = {
        {"Arabic", "\u0645\u0631\u064A\u0645 \u0627\u0644\u0628\u062D\u0631"}, // maryam al-bahr
        {"Hebrew", "\u05E0\u05D5\u05E2\u05D4"},                                // noa
        {"Thai", "\u0E2A\u0E21\u0E43\u0E08"},                                  // somjai
        {"Chinese", "\u6D77\u71D5\u53F7"},                                     // hai yan hao
        {"Japanese", "\u3055\u304F\u3089\u4E38"},                              // sakura maru
        {"Korean", "\uBC14\uB2E4\uC758 \uBCC4"},                               // bada-ui byeol
    };
    return names;
}

// Every letter of every name comes from a font that has it, the titles' font and the body's alike.
TEST(ScriptFonts, EveryLetterOfANameInAnyScriptHasAGlyph)
{
    auto& fonts = FontLibrary::Instance();
    for (const Name& name : Names())
    {
        for (const char* interfaceFont : {"Quicksand-Bold.ttf", "Inter-SemiBold.otf"})
        {
            const char* previous = nullptr;
            for (const char32_t c : Engine::UI::Utf8::Decode(name.m_Text))
            {
                // A space between two words of a script is drawn in that script's run.
                const char* script = c == U' ' ? previous : FontLibrary::ScriptFontFor(c);
                previous = script;
                const std::string font = script != nullptr ? script : interfaceFont;
                EXPECT_TRUE(fonts.HasGlyph(font, c))
                    << name.m_Script << " U+" << std::hex << static_cast<unsigned>(c) << " from " << font;
            }
        }
    }
}

// Drawn, a name is not the row of empty boxes the interface font alone would give for as many letters.
TEST(ScriptFonts, ANameIsDrawnInItsLettersNotAsBoxes)
{
    auto& fonts = FontLibrary::Instance();
    for (const Name& name : Names())
    {
        std::string boxes;
        for (const char32_t c : Engine::UI::Utf8::Decode(name.m_Text))
        {
            Engine::UI::Utf8::Append(boxes, c == U' ' ? U' ' : U'\uE000'); // a code point no font here has
        }
        const auto drawn = fonts.RasterizeText("Quicksand-Bold.ttf", 48, 0, name.m_Text);
        const auto tofu = fonts.RasterizeText("Quicksand-Bold.ttf", 48, 0, boxes);
        ASSERT_FALSE(drawn.IsEmpty()) << name.m_Script;
        int ink = 0;
        for (std::size_t i = 3; i < drawn.m_Pixels.size(); i += 4)
        {
            ink += drawn.m_Pixels[i] > 128 ? 1 : 0;
        }
        EXPECT_GT(ink, 200) << name.m_Script << " draws next to nothing";
        EXPECT_FALSE(drawn.m_Width == tofu.m_Width && drawn.m_Pixels == tofu.m_Pixels)
            << name.m_Script << " is drawn as boxes";
        // One line of the interface font tall, as every text run, so that the name sits on its line.
        EXPECT_EQ(drawn.m_Height, tofu.m_Height) << name.m_Script;
        EXPECT_NEAR(fonts.MeasureWidth("Quicksand-Bold.ttf", 48.0f, name.m_Text), drawn.m_Width, 2.0f)
            << name.m_Script << ": measured as drawn";
    }
}

// Runs of ink across a bitmap: the pieces a reader sees as separate from each other.
int InkRuns(const Engine::UI::Bitmap& bitmap)
{
    int runs = 0;
    bool inside = false;
    for (int x = 0; x < bitmap.m_Width; ++x)
    {
        bool ink = false;
        for (int y = 0; y < bitmap.m_Height && !ink; ++y)
        {
            ink = bitmap.Pixel(x, y)[3] > 64;
        }
        runs += ink && !inside ? 1 : 0;
        inside = ink;
    }
    return runs;
}

// Arabic letters join: shaped, a word is one stroke where its letters set apart are four; and right to left
// text reads from the right.
TEST(ScriptFonts, ArabicIsShapedAndRightToLeftTextReadsFromTheRight)
{
    auto& fonts = FontLibrary::Instance();
    const std::string word = "\u0645\u062D\u0645\u062F"; // muhammad
    EXPECT_EQ(InkRuns(fonts.RasterizeText("Inter-Regular.otf", 48, 0, word)), 1);
    std::string apart;
    for (const char32_t c : Engine::UI::Utf8::Decode(word))
    {
        Engine::UI::Utf8::Append(apart, c);
        apart += ' ';
    }
    EXPECT_EQ(InkRuns(fonts.RasterizeText("Inter-Regular.otf", 48, 0, apart)), 4);

    const auto inkCentre = [](const Engine::UI::Bitmap& bitmap)
    {
        double sum = 0.0, weight = 0.0;
        for (int y = 0; y < bitmap.m_Height; ++y)
        {
            for (int x = 0; x < bitmap.m_Width; ++x)
            {
                sum += x * static_cast<double>(bitmap.Pixel(x, y)[3]);
                weight += bitmap.Pixel(x, y)[3];
            }
        }
        return sum / weight / bitmap.m_Width;
    };
    // The Latin capitals outweigh the thin Arabic strokes: the ink leans to the side they are drawn on. A
    // text that starts in Arabic reads from the right, so the Latin word after it is drawn at the left, as
    // it is when it comes first in a text that starts left to right.
    EXPECT_LT(inkCentre(fonts.RasterizeText("Inter-Bold.otf", 48, 0, "MMMMMM " + word)), 0.45);
    EXPECT_LT(inkCentre(fonts.RasterizeText("Inter-Bold.otf", 48, 0, word + " MMMMMM")), 0.45)
        << "a text that starts right to left is laid out from the right";
}
} // namespace
