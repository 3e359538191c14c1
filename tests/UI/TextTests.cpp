/*
 * Checks how UI text gets from a marked-up string to glyphs and pictures. RichText splits a string
 * into segments, TextLayout breaks text into lines and places it as runs inside a box, the Text
 * component keeps such a layout in step with its fields, and SpriteLibrary turns names into
 * bitmaps. The layout tests fill their settings through Box and read the built lines directly;
 * only the component test needs a scene. The font and sprite libraries are shared instances, so
 * what one test installs or registers can be seen by later ones in the same process.
 */
#include "UiTestScene.h"
#include "engine/UI/FontLibrary.h"
#include "engine/UI/RichText.h"
#include "engine/UI/SpriteLibrary.h"
#include "engine/UI/Text.h"
#include "engine/UI/TextLayout.h"
#include "game/Interfaces/Kit/StyleSheet.h"

using namespace Engine::UI;

// A sprite name may stand in double quotes, in single quotes or bare. A tag without its closing
// bracket, a tag with an empty name and a foreign tag come back character for character as text.
TEST(RichText, SpriteTagsBecomeSpriteSegmentsAndAnythingElseStaysText)
{
    using Kind = RichText::Segment::Kind;
    struct Case
    {
        const char* m_Text;
        std::vector<RichText::Segment> m_Segments;
    };
    const Case cases[] = {
        {"1250 <sprite name=\"Coin\">", {{Kind::Text, "1250 "}, {Kind::Sprite, "Coin"}}},
        {"<sprite name='Diamond'>x<sprite name=SkipCoin>",
         {{Kind::Sprite, "Diamond"}, {Kind::Text, "x"}, {Kind::Sprite, "SkipCoin"}}},
        {"a\nb", {{Kind::Text, "a"}, {Kind::LineBreak, ""}, {Kind::Text, "b"}}},
        {"<sprite name=\"Coin\"", {{Kind::Text, "<sprite name=\"Coin\""}}},
        {"<sprite name=\"\">", {{Kind::Text, "<sprite name=\"\">"}}},
        {"5 < 6 <b>", {{Kind::Text, "5 < 6 <b>"}}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(RichText::Parse(c.m_Text), c.m_Segments) << c.m_Text;
    }
    // With false as the second argument even a well-formed sprite tag is plain text.
    EXPECT_EQ(RichText::Parse("<sprite name=\"Coin\">", false),
              (std::vector<RichText::Segment>{{Kind::Text, "<sprite name=\"Coin\">"}}));
}

namespace
{
// Leaves the other settings at their defaults, so the tests below also depend on those: wrapping
// on and a font size of 40.
TextLayout::Settings Box(const std::string& text, glm::vec2 size)
{
    TextLayout::Settings settings;
    settings.m_Text = text;
    settings.m_BoxSize = size;
    return settings;
}
} // namespace

TEST(TextLayout, WrapsAtSpacesWithinTheBoxAndCutsWordsLongerThanIt)
{
    // The widths come from the real font, so a missing file stops the test here and not later as
    // odd line breaks.
    ASSERT_FALSE(FontLibrary::Instance().ResolveFont("Inter-Regular.otf").empty());
    auto settings =
        Box("The wind rises from the west and the sea turns grey before the evening", {500.0f, 1000.0f});
    const TextLayout layout = TextLayout::Build(settings);
    ASSERT_GE(layout.m_Lines.size(), 3u);
    for (const auto& line : layout.m_Lines)
    {
        EXPECT_LE(line.m_Width, 500.5f);
        // front() and back() need a non-empty list, hence an assert before the two checks for
        // stray spaces.
        ASSERT_FALSE(line.m_Runs.empty());
        EXPECT_NE(line.m_Runs.front().m_Value.front(), ' ');
        EXPECT_NE(line.m_Runs.back().m_Value.back(), ' ');
    }
    // A wrap swallows the one space it breaks at, and PlainText has a newline there. Turning
    // newlines back into spaces must therefore give the source text, which shows that no word was
    // lost or doubled.
    std::string joined = layout.PlainText();
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    EXPECT_EQ(joined, settings.m_Text);
    EXPECT_FALSE(layout.m_Overflow);

    // The newline ends the first line. The A's have no space to break at and are wider than the
    // box, so they must be cut into at least two lines, three in all.
    settings.m_Text = "Antifouling\nAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";
    const TextLayout cut = TextLayout::Build(settings);
    ASSERT_GE(cut.m_Lines.size(), 3u);
    EXPECT_EQ(cut.m_Lines[0].m_Runs[0].m_Value, "Antifouling");
    for (const auto& line : cut.m_Lines)
    {
        EXPECT_LE(line.m_Width, 500.5f);
    }

    // Without wrapping the text keeps to one line, which is wider than 500 and so counts as
    // overflow.
    settings.m_Wrap = false;
    settings.m_Text = "The wind rises from the west and the sea turns grey";
    const TextLayout single = TextLayout::Build(settings);
    EXPECT_EQ(single.m_Lines.size(), 1u);
    EXPECT_TRUE(single.m_Overflow);
}

TEST(TextLayout, AlignsLinesAndBlocksInTheBox)
{
    auto settings = Box("Cap", {600.0f, 200.0f});
    settings.m_Alignment = TextAlignment::Center;
    settings.m_VerticalAlignment = TextVerticalAlignment::Middle;
    const TextLayout centred = TextLayout::Build(settings);
    const auto& run = centred.m_Lines[0].m_Runs[0];
    // The middle of the word must fall on 600 / 2 = 300, and the middle of the line on 200 / 2 =
    // 100, with the top measured downwards from the top of the box.
    EXPECT_NEAR(run.m_X + run.m_Width * 0.5f, 300.0f, 0.01f);
    EXPECT_NEAR(centred.m_Lines[0].m_Top + centred.m_LineHeight * 0.5f, 100.0f, 0.01f);

    settings.m_Alignment = TextAlignment::Right;
    settings.m_VerticalAlignment = TextVerticalAlignment::Bottom;
    const TextLayout right = TextLayout::Build(settings);
    EXPECT_NEAR(right.m_Lines[0].m_Runs[0].m_X + right.m_Lines[0].m_Width, 600.0f, 0.01f);
    EXPECT_NEAR(right.m_Lines[0].m_Top + right.m_LineHeight, 200.0f, 0.01f);
}

TEST(TextLayout, AutoSizeTakesTheLargestSizeThatFits)
{
    auto settings = Box("Voyage to Martinique", {600.0f, 120.0f});
    settings.m_AutoSize = true;
    settings.m_FontSizeMin = 20.0f;
    settings.m_FontSizeMax = 90.0f;
    const TextLayout fitted = TextLayout::Build(settings);
    EXPECT_FALSE(fitted.m_Overflow);
    // Strictly between the limits, so it was the box that decided the size and not the minimum or
    // the maximum.
    EXPECT_GT(fitted.m_FontSize, 20.0f);
    EXPECT_LT(fitted.m_FontSize, 90.0f);
    // One unit more must already overflow, so the search has to end less than one unit below the
    // true limit.
    auto bigger = settings;
    bigger.m_AutoSize = false;
    bigger.m_FontSize = fitted.m_FontSize + 1.0f;
    EXPECT_TRUE(TextLayout::Build(bigger).m_Overflow);

    // Nothing fits: the smallest size, reported as overflowing.
    settings.m_BoxSize = {40.0f, 10.0f};
    const TextLayout tiny = TextLayout::Build(settings);
    EXPECT_FLOAT_EQ(tiny.m_FontSize, 20.0f);
    EXPECT_TRUE(tiny.m_Overflow);

    // A short word in a roomy box grows to the maximum.
    settings.m_Text = "Go";
    settings.m_BoxSize = {800.0f, 400.0f};
    EXPECT_FLOAT_EQ(TextLayout::Build(settings).m_FontSize, 90.0f);
}

TEST(TextLayout, InlineSpritesAndEmojiAreRunsOfTheirOwn)
{
    auto settings =
        Box("Repair 1250 <sprite name=\"Coin\"> \xF0\x9F\x87\xAB\xF0\x9F\x87\xB7 France", {2000.0f, 200.0f});
    const TextLayout layout = TextLayout::Build(settings);
    ASSERT_EQ(layout.m_Lines.size(), 1u);
    const auto& runs = layout.m_Lines[0].m_Runs;
    // Five runs: the words, the coin, the space after it, the flag and the last word. The flag is
    // two four-byte code points, yet it makes one run.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].m_Value, "Repair 1250 ");
    EXPECT_EQ(runs[1].m_Kind, TextLayout::Run::Kind::Sprite);
    EXPECT_EQ(runs[1].m_Value, "Coin");
    EXPECT_NEAR(runs[1].m_Width, 40.0f * TextLayout::SPRITE_SCALE, 0.01f);
    EXPECT_EQ(runs[3].m_Kind, TextLayout::Run::Kind::Emoji);
    EXPECT_GT(runs[3].m_Width, 30.0f);
    EXPECT_LT(runs[3].m_Width, 70.0f);
    EXPECT_EQ(runs[4].m_Value, " France");
    for (std::size_t i = 1; i < runs.size(); ++i)
    {
        EXPECT_NEAR(runs[i].m_X, runs[i - 1].m_X + runs[i - 1].m_Width, 0.01f);
    }

    // A sun the text font also has: plain it stays text, with U+FE0F it is the colour emoji.
    settings.m_Text = "\xE2\x98\x80 \xE2\x98\x80\xEF\xB8\x8F";
    const TextLayout sunLayout = TextLayout::Build(settings);
    const auto& sun = sunLayout.m_Lines[0].m_Runs;
    // Two runs and not three, as the space joins the plain sun before it.
    ASSERT_EQ(sun.size(), 2u);
    EXPECT_EQ(sun[0].m_Kind, TextLayout::Run::Kind::Text);
    EXPECT_EQ(sun[1].m_Kind, TextLayout::Run::Kind::Emoji);
}

using TextComponent = UiTestScene;

TEST_F(TextComponent, RelayoutsWhenTextSizeOrMaterialChange)
{
    auto& rect = AddRect(nullptr, "Label", {0.5f, 0.5f}, {0.0f, 0.0f}, {400.0f, 300.0f});
    auto& text = rect.GetGameObject().AddComponent<Text>();
    text.m_Text = "Short";
    // The fields are written directly, with no call that announces a change, so Layout() has to
    // give a result that matches the current text, material and rect each time it is asked.
    EXPECT_EQ(text.Layout().m_Lines.size(), 1u);
    text.m_Text = "A longer label that needs a few lines here";
    EXPECT_GT(text.Layout().m_Lines.size(), 1u);
    const float bodyWidth = text.Layout().m_Width;
    text.m_FontMaterial = "Title";
    EXPECT_NE(text.Layout().m_Width, bodyWidth);
    rect.m_SizeDelta.x = 2000.0f;
    EXPECT_EQ(text.Layout().m_Lines.size(), 1u);
    // An unknown material still shows text, in the body face.
    text.m_FontMaterial = "NoSuchLook";
    EXPECT_GT(text.Layout().m_Width, 0.0f);
}

TEST(SpriteLibrary, NamesResolveToIconsFlagsEmojiAndPictograms)
{
    // The game's pictograms come from its style sheet.
    Brelto::Tidewake::Interfaces::StyleSheet::Install();
    SpriteLibrary& sprites = SpriteLibrary::Instance();
    for (const char* name : {"Coin", "Diamond", "SkipCoin", "CrossDestroy", "CrossWear", "mdi-anchor",
                             "mdi-weather-sunny", "flag-FR", "flag-gb", "emoji-2600-fe0f"})
    {
        ASSERT_TRUE(sprites.Exists(name)) << name;
        const auto bitmap = sprites.Rasterize(name, 64);
        ASSERT_TRUE(bitmap && !bitmap->IsEmpty()) << name;
    }
    // A flag needs two letters and an emoji needs hexadecimal code points. The last name shows
    // that pictogram names are case-sensitive, while flag codes pass in either case above.
    for (const char* name : {"", "mdi-no-such-icon", "flag-F", "flag-12", "emoji-zz", "coin"})
    {
        EXPECT_FALSE(sprites.Exists(name)) << name;
    }
    EXPECT_TRUE(sprites.Find("mdi-anchor")->m_Tintable);
    EXPECT_FALSE(sprites.Find("flag-FR")->m_Tintable);

    // The coin is gold at its centre ring and clear at its corners.
    const auto coin = sprites.Rasterize("Coin", 64);
    EXPECT_EQ(coin->Pixel(0, 0)[3], 0);
    // Halfway across and six pixels down, on the coin's rim. Much red, a good deal of green and
    // little blue make gold.
    const std::uint8_t* rim = coin->Pixel(32, 6);
    EXPECT_GT(rim[0], 200);
    EXPECT_GT(rim[1], 150);
    EXPECT_LT(rim[2], 80);
    // The flag of France has its blue, white and red.
    const auto flag = sprites.Rasterize("flag-FR", 64);
    const int y = flag->m_Height / 2;
    // The stripes are thirds of the width, so one fifth and four fifths fall inside the outer two:
    // at a width of 64 these are columns 12 and 51.
    const std::uint8_t* blue = flag->Pixel(flag->m_Width / 5, y);
    const std::uint8_t* red = flag->Pixel(flag->m_Width * 4 / 5, y);
    EXPECT_GT(blue[2], blue[0]);
    EXPECT_GT(red[0], red[2]);
}

TEST(SpriteLibrary, ARegisteredPictogramIsDrawnByItsFunctionAndReplacesTheCachedOne)
{
    SpriteLibrary& sprites = SpriteLibrary::Instance();
    EXPECT_FALSE(sprites.Exists("TestSquare"));
    auto square = [](std::uint8_t red)
    {
        // The colour is captured by value because the library calls this function after square()
        // has returned.
        return [red](int size)
        {
            Engine::UI::Bitmap bitmap;
            bitmap.Resize(size, size);
            for (int y = 0; y < size; ++y)
            {
                for (int x = 0; x < size; ++x)
                {
                    std::uint8_t* pixel = bitmap.Pixel(x, y);
                    pixel[0] = red;
                    pixel[3] = 255;
                }
            }
            return bitmap;
        };
    };
    sprites.RegisterPictogram("TestSquare", square(200));
    ASSERT_TRUE(sprites.Exists("TestSquare"));
    EXPECT_FALSE(sprites.Find("TestSquare")->m_Tintable);
    const auto first = sprites.Rasterize("TestSquare", 32);
    ASSERT_EQ(first->m_Width, 32);
    EXPECT_EQ(first->Pixel(5, 5)[0], 200);
    sprites.RegisterPictogram("TestSquare", square(90));
    // Same name and same size as before, so a bitmap left over in the cache would still show 200
    // here.
    EXPECT_EQ(sprites.Rasterize("TestSquare", 32)->Pixel(5, 5)[0], 90);
}
