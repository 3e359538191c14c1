/*
 * Converts between UTF-8 bytes and code points, and edits UTF-8 strings by whole characters.
 * Decode does the strict work and CountCodePoints is its result's size, so each malformed byte
 * counts as one character. Encode builds its string through Append, while PopBack works on the
 * bytes directly without decoding.
 */
#include "engine/UI/Utf8.h"

namespace Engine::UI::Utf8
{

std::vector<char32_t> Decode(std::string_view text)
{
    std::vector<char32_t> result;
    // Each pass consumes at least one byte and pushes one code point, so the byte count is an
    // upper bound.
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size())
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t codePoint = 0;
        if (lead < 0x80)
        {
            length = 1;
            codePoint = lead;
        }
        else if ((lead & 0xE0) == 0xC0)
        {
            length = 2;
            codePoint = lead & 0x1F;
        }
        else if ((lead & 0xF0) == 0xE0)
        {
            length = 3;
            codePoint = lead & 0x0F;
        }
        else if ((lead & 0xF8) == 0xF0)
        {
            length = 4;
            codePoint = lead & 0x07;
        }
        // A stray continuation byte matches no lead pattern and keeps length 0. The bounds test
        // must come before the loop, which would otherwise read past the end of a truncated
        // sequence.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k)
        {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Smallest code point allowed for each length, which rejects overlong forms: C0 80 yields
        // 0, below 0x80, and becomes two U+FFFD.
        static constexpr char32_t MINIMUM[] = {0, 0, 0x80, 0x800, 0x10000};
        if (valid && (codePoint < MINIMUM[length] || codePoint > 0x10FFFF ||
                      (codePoint >= 0xD800 && codePoint <= 0xDFFF)))
        {
            valid = false;
        }
        if (!valid)
        {
            result.push_back(U'\uFFFD');
            // Moving on by one byte lets a valid character right after the bad byte still decode.
            ++i;
            continue;
        }
        result.push_back(codePoint);
        i += static_cast<std::size_t>(length);
    }
    return result;
}

void Append(std::string& text, char32_t codePoint)
{
    if (codePoint < 0x80)
    {
        text.push_back(static_cast<char>(codePoint));
    }
    else if (codePoint < 0x800)
    {
        text.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
    else if (codePoint < 0x10000)
    {
        text.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        text.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
    else
    {
        text.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        text.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

std::string Encode(const std::vector<char32_t>& codePoints)
{
    std::string result;
    result.reserve(codePoints.size());
    for (const char32_t codePoint : codePoints)
    {
        Append(result, codePoint);
    }
    return result;
}

std::size_t CountCodePoints(std::string_view text)
{
    return Decode(text).size();
}

void PopBack(std::string& text)
{
    if (text.empty())
    {
        return;
    }
    std::size_t end = text.size() - 1;
    // Steps back over at most three continuation bytes, so malformed text loses no more than four
    // bytes per call.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80 && text.size() - end < 4)
    {
        --end;
    }
    text.erase(end);
}

} // namespace Engine::UI::Utf8
