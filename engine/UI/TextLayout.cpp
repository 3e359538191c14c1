/*
 * Breaks rich text into positioned lines of text, emoji and sprite runs, and finds the largest
 * fitting font size when auto size is on. TextLayout::Build calls LayoutAt once per size it tries.
 * Each call makes a Layouter, whose Tokenize splits the text into measured words, spaces and
 * breaks, and whose Run fills lines with them and then aligns those lines in the box. Measured
 * widths hold for one font size only, so nothing is carried over between sizes.
 */
#include "engine/UI/TextLayout.h"

#include "engine/UI/FontLibrary.h"
#include "engine/UI/RichText.h"
#include "engine/UI/SpriteLibrary.h"
#include "engine/UI/Utf8.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI
{

namespace
{
// Slack against rounding in measured widths: with a box 100 wide, a line of 100.4 still fits.
// Without it, a box sized to its own text could wrap or report overflow.
constexpr float FIT_TOLERANCE = 0.5f;

// Smallest measured part of a word, holding one kind of content. Its width belongs to the font
// size of the Layouter that measured it.
struct Piece
{
    TextLayout::Run::Kind m_Kind = TextLayout::Run::Kind::Text;
    std::string m_Value;
    float m_Width = 0.0f;
};

// Unit of line breaking. A word can mix text, emoji and sprites that touch without a space, and it
// stays on one line unless it is wider than the box.
struct Token
{
    enum class Kind
    {
        Word,
        Space,
        Break,
    };
    Kind m_Kind = Kind::Word;
    std::vector<Piece> m_Pieces;
    float m_Width = 0.0f;
};

// Code points that modify or connect the emoji before them: the zero-width joiner, variation
// selectors, skin tones and the keycap mark. They have to stay in the same string as that emoji,
// or the font would show the parts separately.
bool IsEmojiJoiner(char32_t c)
{
    return c == 0x200D || c == 0xFE0F || c == 0xFE0E || (c >= 0x1F3FB && c <= 0x1F3FF) || c == 0x20E3;
}

// Lays out one text at one font size. It keeps a reference to the settings, which must therefore
// outlive it.
class Layouter
{
public:
    Layouter(const TextLayout::Settings& settings, float fontSize)
        : m_Settings(settings), m_Fonts(FontLibrary::Instance()), m_FontSize(fontSize)
    {
        const auto metrics = m_Fonts.Metrics(settings.m_FontFile, fontSize);
        m_LineHeight = metrics.m_LineHeight;
        m_Ascent = metrics.m_Ascent;
        m_SpaceWidth = m_Fonts.MeasureWidth(settings.m_FontFile, fontSize, " ");
        // Emoji are measured at a fixed size and scaled so that their line height becomes the font
        // size times SPRITE_SCALE, the height sprites are based on. If the emoji font reports no
        // line height, the scale is zero instead of a division by zero.
        const auto emoji = m_Fonts.Metrics(FontLibrary::EMOJI_FONT, 109.0f);
        m_EmojiScale =
            emoji.m_LineHeight > 0.0f ? fontSize * TextLayout::SPRITE_SCALE / emoji.m_LineHeight : 0.0f;
    }

    TextLayout Run(const std::vector<Token>& tokens)
    {
        TextLayout layout;
        layout.m_FontSize = m_FontSize;
        layout.m_LineHeight = m_LineHeight;
        layout.m_Ascent = m_Ascent;
        const float boxWidth = m_Settings.m_BoxSize.x;
        std::vector<Piece> line;
        float lineWidth = 0.0f;
        float pendingSpace = 0.0f;
        std::vector<std::vector<Piece>> lines;
        // A space still pending is dropped here, so spaces at a wrap or break don't shift centred
        // or right-aligned lines. The line is cleared after the move because a moved-from vector
        // has no specified content.
        auto finishLine = [&]
        {
            lines.push_back(std::move(line));
            line.clear();
            lineWidth = 0.0f;
            pendingSpace = 0.0f;
        };
        // Writes the pending space only once a word follows it on the same line.
        auto place = [&](const std::vector<Piece>& pieces, float width)
        {
            if (pendingSpace > 0.0f && !line.empty())
            {
                line.push_back({TextLayout::Run::Kind::Text, " ", m_SpaceWidth});
                lineWidth += pendingSpace;
            }
            pendingSpace = 0.0f;
            line.insert(line.end(), pieces.begin(), pieces.end());
            lineWidth += width;
        };
        for (const Token& token : tokens)
        {
            switch (token.m_Kind)
            {
            case Token::Kind::Break:
                finishLine();
                break;
            case Token::Kind::Space:
                // Repeated spaces collapse into one, since the width is set and not added. Spaces
                // at the start of a line vanish.
                if (!line.empty())
                {
                    pendingSpace = m_SpaceWidth;
                }
                break;
            case Token::Kind::Word:
                // The space counts because it would be placed with the word. In a box 100 wide, a
                // line of 60 plus a space of 10 takes a word of 30, but a word of 31 reaches 101
                // and wraps.
                if (m_Settings.m_Wrap && !line.empty() &&
                    lineWidth + pendingSpace + token.m_Width > boxWidth + FIT_TOLERANCE)
                {
                    finishLine();
                }
                // The line can have been emptied just above, so an overlong word starts on a fresh
                // line before it is cut.
                if (m_Settings.m_Wrap && line.empty() && token.m_Width > boxWidth + FIT_TOLERANCE)
                {
                    PlaceLongWord(token, boxWidth, line, lineWidth, finishLine);
                    layout.m_CutWords = true;
                }
                else
                {
                    place(token.m_Pieces, token.m_Width);
                }
                break;
            }
        }
        // The last line is added even when empty. An empty text thus has one line, and the size
        // minus one below cannot wrap around.
        lines.push_back(std::move(line));

        const float step = m_LineHeight * m_Settings.m_LineSpacing;
        // Line spacing applies between lines only: three lines of height 50 with a spacing of 1.2
        // take 2 * 60 + 50 = 170.
        const float blockHeight = static_cast<float>(lines.size() - 1) * step + m_LineHeight;
        const float alignY = m_Settings.m_VerticalAlignment == TextVerticalAlignment::Top      ? 0.0f
                             : m_Settings.m_VerticalAlignment == TextVerticalAlignment::Middle ? 0.5f
                                                                                               : 1.0f;
        const float alignX = m_Settings.m_Alignment == TextAlignment::Left     ? 0.0f
                             : m_Settings.m_Alignment == TextAlignment::Center ? 0.5f
                                                                               : 1.0f;
        // A block taller than the box gives a negative top unless it is aligned to the top. A
        // block of 170 centred in 100 starts at -35 and sticks out equally at both ends.
        const float top = (m_Settings.m_BoxSize.y - blockHeight) * alignY;
        layout.m_Height = blockHeight;
        for (std::size_t i = 0; i < lines.size(); ++i)
        {
            TextLayout::Line result;
            result.m_Top = top + static_cast<float>(i) * step;
            // Positions use the widths of the merged runs, which can differ slightly from the sums
            // used for wrapping.
            result.m_Runs = MergeRuns(lines[i]);
            float x = 0.0f;
            for (auto& run : result.m_Runs)
            {
                run.m_X = x;
                x += run.m_Width;
            }
            result.m_Width = x;
            const float offset = (m_Settings.m_BoxSize.x - x) * alignX;
            for (auto& run : result.m_Runs)
            {
                run.m_X += offset;
            }
            layout.m_Width = std::max(layout.m_Width, x);
            layout.m_Lines.push_back(std::move(result));
        }
        // With wrapping off, the width test is what detects a line that is too long.
        layout.m_Overflow = blockHeight > m_Settings.m_BoxSize.y + FIT_TOLERANCE ||
                            layout.m_Width > m_Settings.m_BoxSize.x + FIT_TOLERANCE;
        return layout;
    }

    std::vector<Token> Tokenize()
    {
        std::vector<Token> tokens;
        Token word;
        auto flushWord = [&]
        {
            if (!word.m_Pieces.empty())
            {
                tokens.push_back(std::move(word));
            }
            word = Token{};
        };
        // Adds to the open word without closing it, so a sprite directly after a letter stays on
        // the letter's line.
        auto addPiece = [&](TextLayout::Run::Kind kind, std::string value)
        {
            Piece piece{kind, std::move(value), 0.0f};
            piece.m_Width = Measure(piece);
            word.m_Width += piece.m_Width;
            word.m_Pieces.push_back(std::move(piece));
        };
        for (const auto& segment : RichText::Parse(m_Settings.m_Text, m_Settings.m_RichText))
        {
            if (segment.m_Kind == RichText::Segment::Kind::LineBreak)
            {
                flushWord();
                tokens.push_back({Token::Kind::Break, {}, 0.0f});
                continue;
            }
            if (segment.m_Kind == RichText::Segment::Kind::Sprite)
            {
                addPiece(TextLayout::Run::Kind::Sprite, segment.m_Value);
                continue;
            }
            // At most one of these two buffers holds content, as adding to one flushes the other
            // first. That keeps the pieces in reading order.
            std::string text;
            std::string emoji;
            auto flushText = [&]
            {
                if (!text.empty())
                {
                    addPiece(TextLayout::Run::Kind::Text, std::move(text));
                    text.clear();
                }
            };
            auto flushEmoji = [&]
            {
                if (!emoji.empty())
                {
                    addPiece(TextLayout::Run::Kind::Emoji, std::move(emoji));
                    emoji.clear();
                }
            };
            const std::vector<char32_t> codePoints = Utf8::Decode(segment.m_Value);
            for (std::size_t index = 0; index < codePoints.size(); ++index)
            {
                const char32_t c = codePoints[index];
                // U+FE0F asks for the colour form of a symbol the text font also has (a sun, a cloud).
                const bool emojiPresentation =
                    index + 1 < codePoints.size() && codePoints[index + 1] == 0xFE0F;
                if (c == U' ' || c == U'\t')
                {
                    // The buffers must enter the word before the word is closed, and the word must
                    // precede the space. A tab counts as a plain space.
                    flushText();
                    flushEmoji();
                    flushWord();
                    tokens.push_back({Token::Kind::Space, {}, 0.0f});
                    continue;
                }
                // French groups thousands with a narrow no-break space, which some title fonts lack:
                // the plain no-break space keeps the number together and visibly spaced.
                if ((c == 0x202F || c == 0x2007) && !m_Fonts.HasGlyph(m_Settings.m_FontFile, c))
                {
                    flushEmoji();
                    Utf8::Append(text, 0x00A0);
                    continue;
                }
                // A joiner stays with an open emoji even if the text font has a glyph for it. With
                // no emoji open, it is judged like any other character.
                if ((!emoji.empty() && IsEmojiJoiner(c)) || IsEmoji(c, emojiPresentation))
                {
                    flushText();
                    Utf8::Append(emoji, c);
                    continue;
                }
                flushEmoji();
                Utf8::Append(text, c);
            }
            flushText();
            flushEmoji();
        }
        flushWord();
        return tokens;
    }

private:
    bool IsEmoji(char32_t c, bool emojiPresentation)
    {
        if (c < 0x2000)
        {
            return false;
        }
        // The text font wins when both fonts have the glyph, unless the colour form was asked for.
        return (emojiPresentation || !m_Fonts.HasGlyph(m_Settings.m_FontFile, c)) &&
               m_Fonts.HasGlyph(FontLibrary::EMOJI_FONT, c);
    }

    float Measure(const Piece& piece)
    {
        switch (piece.m_Kind)
        {
        case TextLayout::Run::Kind::Text:
            return m_Fonts.MeasureWidth(m_Settings.m_FontFile, m_FontSize, piece.m_Value);
        case TextLayout::Run::Kind::Emoji:
            return m_Fonts.MeasureWidth(FontLibrary::EMOJI_FONT, 109.0f, piece.m_Value) * m_EmojiScale;
        case TextLayout::Run::Kind::Sprite:
        {
            // An unknown sprite still takes up a square, so the layout keeps a gap for it.
            const auto info = SpriteLibrary::Instance().Find(piece.m_Value);
            return m_FontSize * TextLayout::SPRITE_SCALE * (info ? info->m_Aspect : 1.0f);
        }
        }
        return 0.0f;
    }

    // Cuts a word wider than the box across several lines. The line and its width are the caller's
    // own variables, which finishLine also resets. The last part stays on the open line, so
    // following words can continue after it.
    template <typename Finish>
    void PlaceLongWord(const Token& token, float boxWidth, std::vector<Piece>& line, float& lineWidth,
                       Finish& finishLine)
    {
        for (const Piece& piece : token.m_Pieces)
        {
            if (piece.m_Kind != TextLayout::Run::Kind::Text)
            {
                // An emoji or sprite cannot be split. One wider than the box gets placed on an
                // empty line anyway and shows up as overflow.
                if (!line.empty() && lineWidth + piece.m_Width > boxWidth + FIT_TOLERANCE)
                {
                    finishLine();
                }
                line.push_back(piece);
                lineWidth += piece.m_Width;
                continue;
            }
            std::string chunk;
            for (const char32_t c : Utf8::Decode(piece.m_Value))
            {
                std::string candidate = chunk;
                Utf8::Append(candidate, c);
                // The whole chunk is measured again for each character, because kerning and
                // shaping make the sum of single widths inexact.
                const float width = m_Fonts.MeasureWidth(m_Settings.m_FontFile, m_FontSize, candidate);
                // A chunk takes at least one character, so even a box narrower than a glyph makes
                // progress. With seven characters of 30 and a box of 100, the lines hold three,
                // three and one.
                if (!chunk.empty() && lineWidth + width > boxWidth + FIT_TOLERANCE)
                {
                    // The width is taken without the character that no longer fits, since that one
                    // opens the next chunk.
                    const float chunkWidth = m_Fonts.MeasureWidth(m_Settings.m_FontFile, m_FontSize, chunk);
                    line.push_back({TextLayout::Run::Kind::Text, std::move(chunk), chunkWidth});
                    finishLine();
                    chunk.clear();
                    Utf8::Append(chunk, c);
                }
                else
                {
                    chunk = std::move(candidate);
                }
            }
            if (!chunk.empty())
            {
                const float chunkWidth = m_Fonts.MeasureWidth(m_Settings.m_FontFile, m_FontSize, chunk);
                line.push_back({TextLayout::Run::Kind::Text, std::move(chunk), chunkWidth});
                lineWidth += chunkWidth;
            }
        }
    }

    // Neighbouring text pieces become one run, measured as a whole so that kerning and shaping across
    // them are right.
    std::vector<TextLayout::Run> MergeRuns(const std::vector<Piece>& pieces)
    {
        std::vector<TextLayout::Run> runs;
        for (const Piece& piece : pieces)
        {
            if (piece.m_Kind == TextLayout::Run::Kind::Text && !runs.empty() &&
                runs.back().m_Kind == TextLayout::Run::Kind::Text)
            {
                runs.back().m_Value += piece.m_Value;
                continue;
            }
            // Emoji and sprites keep their own runs and the widths they were measured with.
            runs.push_back({piece.m_Kind, piece.m_Value, 0.0f, piece.m_Width});
        }
        for (auto& run : runs)
        {
            if (run.m_Kind == TextLayout::Run::Kind::Text)
            {
                run.m_Width = m_Fonts.MeasureWidth(m_Settings.m_FontFile, m_FontSize, run.m_Value);
            }
        }
        return runs;
    }

    const TextLayout::Settings& m_Settings;
    FontLibrary& m_Fonts;
    float m_FontSize;
    float m_LineHeight = 0.0f;
    float m_Ascent = 0.0f;
    float m_SpaceWidth = 0.0f;
    float m_EmojiScale = 0.0f;
};

// Tokenizing is repeated for each size because the tokens carry measured widths.
TextLayout LayoutAt(const TextLayout::Settings& settings, float fontSize)
{
    Layouter layouter(settings, fontSize);
    return layouter.Run(layouter.Tokenize());
}
} // namespace

TextLayout TextLayout::Build(const Settings& settings)
{
    if (!settings.m_AutoSize)
    {
        return LayoutAt(settings, settings.m_FontSize);
    }
    // The largest whole size between the bounds at which the text fits; the smallest if none does.
    int low = static_cast<int>(std::ceil(std::min(settings.m_FontSizeMin, settings.m_FontSizeMax)));
    // Rounding inward keeps the sizes within the bounds, which may be given in either order: 24.5
    // and 71.8 give 25 to 71.
    int high = static_cast<int>(std::floor(std::max(settings.m_FontSizeMin, settings.m_FontSizeMax)));
    low = std::max(low, 1);
    // Bounds such as 24.2 and 24.8 contain no whole size and give 25 and 24, so the upper one is
    // raised and 25 is used.
    high = std::max(high, low);
    TextLayout best = LayoutAt(settings, static_cast<float>(low));
    // A cut word counts as not fitting, so the text shrinks before any word is split.
    if (best.m_Overflow || best.m_CutWords)
    {
        return best;
    }
    int lo = low + 1;
    int hi = high;
    // Binary search, relying on a text that fits at one size also fitting at smaller ones. The
    // best layout is the largest that fitted so far. From 24 to 72 with 40 as the answer, it tries
    // 48, 36, 42, 39, 40 and 41.
    while (lo <= hi)
    {
        const int middle = lo + (hi - lo) / 2;
        TextLayout candidate = LayoutAt(settings, static_cast<float>(middle));
        if (candidate.m_Overflow || candidate.m_CutWords)
        {
            hi = middle - 1;
        }
        else
        {
            best = std::move(candidate);
            lo = middle + 1;
        }
    }
    return best;
}

// Returns the text as laid out, with a newline at each wrap as well as at each explicit break, and
// leaves out emoji and sprites. Collapsed spaces are not restored, so the result can differ from
// the source text.
std::string TextLayout::PlainText() const
{
    std::string result;
    for (std::size_t i = 0; i < m_Lines.size(); ++i)
    {
        if (i > 0)
        {
            result += '\n';
        }
        for (const auto& run : m_Lines[i].m_Runs)
        {
            if (run.m_Kind == Run::Kind::Text)
            {
                result += run.m_Value;
            }
        }
    }
    return result;
}

} // namespace Engine::UI
