/*
 * Resolves sprite names to bitmaps from registered pictograms, the icon font or the emoji font, in
 * that order. Find answers whether a name exists and how it is drawn, while Rasterize returns the
 * pixels that Build makes. Both keep their results in maps, including negative ones, and
 * RegisterPictogram clears the entries of the name it changes.
 */
#include "engine/UI/SpriteLibrary.h"

#include "engine/Math/Mathf.h"
#include "engine/UI/BitmapPainter.h"
#include "engine/UI/FontLibrary.h"
#include "engine/UI/Utf8.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace Engine::UI
{

namespace
{
constexpr int EMOJI_STRIKE = 109;

// A sprite sheet of one square cell: pads a bitmap to a square, centring it.
Bitmap Square(const Bitmap& source)
{
    if (source.IsEmpty())
    {
        return source;
    }
    // A 136 by 128 bitmap becomes 136 by 136 with its rows starting at y = 4. An odd difference
    // leaves the extra pixel at the right or bottom.
    const int side = std::max(source.m_Width, source.m_Height);
    Bitmap result;
    result.Resize(side, side);
    const int left = (side - source.m_Width) / 2;
    const int top = (side - source.m_Height) / 2;
    for (int y = 0; y < source.m_Height; ++y)
    {
        std::copy(source.Pixel(0, y), source.Pixel(0, y) + source.m_Width * 4, result.Pixel(left, top + y));
    }
    return result;
}

// Converts a sprite name to the UTF-8 text of its emoji, or to an empty string if the name is
// malformed or of another kind. Flags are pairs of regional indicators: "flag-fr" gives offsets 5
// and 17 from U+1F1E6, so U+1F1EB and U+1F1F7.
std::string EmojiText(const std::string& name)
{
    std::string text;
    if (name.rfind("flag-", 0) == 0 && name.size() == 7)
    {
        for (std::size_t i = 5; i < 7; ++i)
        {
            // The cast to unsigned char is needed because toupper is undefined for negative
            // values, which bytes of non-ASCII names can be.
            const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
            if (letter < 'A' || letter > 'Z')
            {
                return {};
            }
            Utf8::Append(text, U'\U0001F1E6' + static_cast<char32_t>(letter - 'A'));
        }
        return text;
    }
    if (name.rfind("emoji-", 0) == 0)
    {
        std::size_t start = 6;
        while (start < name.size())
        {
            // Without a further dash, find returns npos and min turns it into the end of the name.
            // The next start then lies past the end and stops the loop.
            const std::size_t end = std::min(name.find('-', start), name.size());
            const std::string hex = name.substr(start, end - start);
            // These checks keep stoul from throwing: it gets one to six hex digits and nothing
            // else.
            if (hex.empty() || hex.size() > 6 ||
                hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            {
                return {};
            }
            Utf8::Append(text, static_cast<char32_t>(std::stoul(hex, nullptr, 16)));
            start = end + 1;
        }
    }
    return text;
}
} // namespace

SpriteLibrary& SpriteLibrary::Instance()
{
    static SpriteLibrary library;
    return library;
}

void SpriteLibrary::RegisterPictogram(const std::string& name, Pictogram draw)
{
    m_Pictograms[name] = std::move(draw);
    // A name looked up before its registration is cached as unknown, so that entry must go too.
    // Bitmaps already handed out live on through their shared pointers.
    m_Infos.erase(name);
    std::erase_if(m_Bitmaps, [&](const auto& entry) { return entry.first.first == name; });
}

std::optional<SpriteLibrary::SpriteInfo> SpriteLibrary::Find(const std::string& name)
{
    if (const auto found = m_Infos.find(name); found != m_Infos.end())
    {
        return found->second;
    }
    std::optional<SpriteInfo> info;
    if (m_Pictograms.contains(name))
    {
        info = SpriteInfo{false, 1.0f};
    }
    else if (name.rfind("mdi-", 0) == 0)
    {
        if (FontLibrary::Instance().FindGlyphByName(FontLibrary::ICON_FONT, name.substr(4)) != 0)
        {
            info = SpriteInfo{true, 1.0f};
        }
    }
    else if (const std::string text = EmojiText(name); !text.empty())
    {
        const auto codePoints = Utf8::Decode(text);
        if (FontLibrary::Instance().HasGlyph(FontLibrary::EMOJI_FONT, codePoints.front()))
        {
            // This leaves the bitmap in the cache, so the later drawing call reuses it.
            const auto bitmap = Rasterize(name, EMOJI_STRIKE);
            if (bitmap && !bitmap->IsEmpty())
            {
                info = SpriteInfo{false,
                                  static_cast<float>(bitmap->m_Width) / static_cast<float>(bitmap->m_Height)};
            }
        }
    }
    m_Infos.emplace(name, info);
    return info;
}

std::shared_ptr<const Bitmap> SpriteLibrary::Rasterize(const std::string& name, int pixelSize)
{
    pixelSize = std::clamp(pixelSize, 4, 512);
    const bool emoji = name.rfind("flag-", 0) == 0 || name.rfind("emoji-", 0) == 0;
    // The emoji branch of Build ignores the requested size, so all sizes of an emoji share one
    // entry.
    const auto key = std::make_pair(name, emoji ? EMOJI_STRIKE : pixelSize);
    if (const auto found = m_Bitmaps.find(key); found != m_Bitmaps.end())
    {
        return found->second;
    }
    auto bitmap = std::make_shared<const Bitmap>(Build(name, pixelSize));
    m_Bitmaps.emplace(key, bitmap);
    return bitmap;
}

Bitmap SpriteLibrary::Build(const std::string& name, int pixelSize)
{
    if (const auto pictogram = m_Pictograms.find(name); pictogram != m_Pictograms.end())
    {
        return pictogram->second(pixelSize);
    }
    if (name.rfind("mdi-", 0) == 0)
    {
        FontLibrary& fonts = FontLibrary::Instance();
        const char32_t codePoint = fonts.FindGlyphByName(FontLibrary::ICON_FONT, name.substr(4));
        if (codePoint == 0)
        {
            return {};
        }
        // The icon's ink fills about 80 % of its box, as the icon font's own em box does.
        const Bitmap glyph = fonts.RasterizeGlyph(FontLibrary::ICON_FONT, pixelSize, codePoint);
        Bitmap box;
        // The box grows for a glyph larger than the requested size, which would otherwise be cut
        // off at the edges.
        box.Resize(std::max(pixelSize, glyph.m_Width), std::max(pixelSize, glyph.m_Height));
        BitmapPainter(box).Glyph(glyph, glm::vec2(box.m_Width, box.m_Height) * 0.5f,
                                 Color{1.0f, 1.0f, 1.0f, 1.0f});
        return box;
    }
    const std::string text = EmojiText(name);
    if (text.empty())
    {
        return {};
    }
    return Square(FontLibrary::Instance().RasterizeColorText(FontLibrary::EMOJI_FONT, EMOJI_STRIKE, text));
}

} // namespace Engine::UI
