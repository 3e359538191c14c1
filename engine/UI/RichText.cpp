/*
 * Splits a string into text, sprite and line break segments in a single pass from left to right.
 * Parse gathers ordinary characters in a run that is emitted when a sprite, a line break or the
 * end arrives, while a flag tracks whether tags are currently ignored. Literal produces the
 * wrapping that sets and clears that flag, so the two must agree on the same pair of tags.
 */
#include "engine/UI/RichText.h"

#include <cctype>

namespace Engine::UI
{

namespace
{
// Reads `<sprite name="X">` at `start`; returns the length of the tag and the name, or 0.
std::size_t ReadSpriteTag(std::string_view text, std::size_t start, std::string& name)
{
    constexpr std::string_view OPEN = "<sprite";
    if (text.compare(start, OPEN.size(), OPEN) != 0)
    {
        return 0;
    }
    std::size_t i = start + OPEN.size();
    auto skipSpaces = [&]
    {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        {
            ++i;
        }
    };
    skipSpaces();
    // The word is optional: an equals sign straight after the tag's opening is accepted too.
    if (text.compare(i, 4, "name") == 0)
    {
        i += 4;
        skipSpaces();
    }
    if (i >= text.size() || text[i] != '=')
    {
        return 0;
    }
    ++i;
    skipSpaces();
    if (i >= text.size())
    {
        return 0;
    }
    const char quote = (text[i] == '"' || text[i] == '\'') ? text[i] : '\0';
    if (quote != '\0')
    {
        ++i;
    }
    const std::size_t nameStart = i;
    // A closing angle bracket stops the name even inside quotes, so a name cannot contain one. An
    // unquoted name also stops at a space.
    while (i < text.size() && text[i] != '>' && (quote != '\0' ? text[i] != quote : text[i] != ' '))
    {
        ++i;
    }
    if (i >= text.size())
    {
        return 0;
    }
    // The name is written before the tag is fully checked, so it means something to the caller
    // only when the returned length is above 0.
    name.assign(text.substr(nameStart, i - nameStart));
    if (quote != '\0')
    {
        if (text[i] != quote)
        {
            return 0;
        }
        ++i;
    }
    skipSpaces();
    if (i >= text.size() || text[i] != '>' || name.empty())
    {
        return 0;
    }
    return i + 1 - start;
}
} // namespace

namespace
{
constexpr std::string_view NOPARSE_OPEN = "<noparse>";
constexpr std::string_view NOPARSE_CLOSE = "</noparse>";
} // namespace

std::string RichText::Literal(std::string_view text)
{
    // A closing tag inside the text is split so that it no longer closes: "<" ends one literal run and
    // "/noparse>" starts the next.
    std::string result(NOPARSE_OPEN);
    for (std::size_t i = 0; i < text.size();)
    {
        // Opening tags in the text need no such care, because Parse ignores them while literal.
        if (text.compare(i, NOPARSE_CLOSE.size(), NOPARSE_CLOSE) == 0)
        {
            result += "<";
            result += NOPARSE_CLOSE;
            result += NOPARSE_OPEN;
            result += NOPARSE_CLOSE.substr(1);
            i += NOPARSE_CLOSE.size();
            continue;
        }
        result.push_back(text[i]);
        ++i;
    }
    result += NOPARSE_CLOSE;
    return result;
}

std::vector<RichText::Segment> RichText::Parse(std::string_view text, bool richText)
{
    bool literal = false;
    std::vector<Segment> segments;
    std::string current;
    auto flush = [&]
    {
        if (!current.empty())
        {
            segments.push_back({Segment::Kind::Text, std::move(current)});
            // A moved-from string has unspecified contents, so it is cleared before reuse.
            current.clear();
        }
    };
    for (std::size_t i = 0; i < text.size();)
    {
        // Tested before any tag, so line breaks also split literal text and text parsed with
        // richText off.
        if (text[i] == '\n')
        {
            flush();
            segments.push_back({Segment::Kind::LineBreak, {}});
            ++i;
            continue;
        }
        // Dropped, so a Windows line ending gives one break.
        if (text[i] == '\r')
        {
            ++i;
            continue;
        }
        std::string name;
        if (richText && text[i] == '<')
        {
            // Neither switch flushes the run, so text on both sides joins into one segment. This
            // is how a closing tag split by Literal comes out whole again.
            if (!literal && text.compare(i, NOPARSE_OPEN.size(), NOPARSE_OPEN) == 0)
            {
                literal = true;
                i += NOPARSE_OPEN.size();
                continue;
            }
            if (literal && text.compare(i, NOPARSE_CLOSE.size(), NOPARSE_CLOSE) == 0)
            {
                literal = false;
                i += NOPARSE_CLOSE.size();
                continue;
            }
        }
        if (richText && !literal && text[i] == '<')
        {
            // When the tag is malformed, the bracket falls through as an ordinary character and
            // scanning resumes right after it.
            if (const std::size_t length = ReadSpriteTag(text, i, name); length > 0)
            {
                flush();
                segments.push_back({Segment::Kind::Sprite, std::move(name)});
                i += length;
                continue;
            }
        }
        current.push_back(text[i]);
        ++i;
    }
    flush();
    return segments;
}

} // namespace Engine::UI
