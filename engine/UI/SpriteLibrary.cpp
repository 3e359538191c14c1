#include "engine/UI/SpriteLibrary.h"

#include "engine/Math/Mathf.h"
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

const Color GOLD = Color::FromHex(0xF5B700);
const Color GOLD_DARK = Color::FromHex(0xC98A00);
const Color GOLD_LIGHT = Color::FromHex(0xFFD04D);
const Color DIAMOND = Color::FromHex(0x5BD1FF);
const Color DIAMOND_LIGHT = Color::FromHex(0xB5ECFF);
const Color DIAMOND_DARK = Color::FromHex(0x2BA6DA);
const Color SEA = Color::FromHex(0x1D7FB8);
const Color LAGOON = Color::FromHex(0x5FC3E4);
const Color CORAL = Color::FromHex(0xFF6B5B);
const Color CORAL_DARK = Color::FromHex(0xD94B3C);
const Color FOAM = Color::FromHex(0xFFFFFF);

// Straight-alpha "over" compositing onto an RGBA bitmap.
class Painter
{
public:
    explicit Painter(Bitmap& bitmap) : m_Bitmap(bitmap) {}

    void Blend(int x, int y, const Color& color, float coverage)
    {
        const float alpha = color.a * Mathf::Clamp01(coverage);
        if (alpha <= 0.0f || x < 0 || y < 0 || x >= m_Bitmap.m_Width || y >= m_Bitmap.m_Height)
        {
            return;
        }
        std::uint8_t* pixel = m_Bitmap.Pixel(x, y);
        const float destinationAlpha = pixel[3] / 255.0f;
        const float outAlpha = alpha + destinationAlpha * (1.0f - alpha);
        const float source[3] = {color.r, color.g, color.b};
        for (int channel = 0; channel < 3; ++channel)
        {
            const float destination = pixel[channel] / 255.0f;
            const float mixed =
                (source[channel] * alpha + destination * destinationAlpha * (1.0f - alpha)) / outAlpha;
            pixel[channel] = static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(mixed) * 255.0f));
        }
        pixel[3] = static_cast<std::uint8_t>(std::lround(outAlpha * 255.0f));
    }

    // Fills the shape given by its signed distance (in pixels, negative inside) in pixel coordinates.
    void FillDistance(const std::function<float(glm::vec2)>& distance, const Color& color)
    {
        for (int y = 0; y < m_Bitmap.m_Height; ++y)
        {
            for (int x = 0; x < m_Bitmap.m_Width; ++x)
            {
                const float d =
                    distance(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
                Blend(x, y, color, 0.5f - d);
            }
        }
    }

    void Circle(glm::vec2 center, float radius, const Color& color)
    {
        FillDistance([=](glm::vec2 p) { return glm::length(p - center) - radius; }, color);
    }

    void Ring(glm::vec2 center, float radius, float width, const Color& color)
    {
        FillDistance([=](glm::vec2 p) { return std::fabs(glm::length(p - center) - radius) - width * 0.5f; },
                     color);
    }

    // Convex or concave polygon by 4 x 4 supersampling; points in pixel coordinates.
    void Polygon(const std::vector<glm::vec2>& points, const Color& color)
    {
        for (int y = 0; y < m_Bitmap.m_Height; ++y)
        {
            for (int x = 0; x < m_Bitmap.m_Width; ++x)
            {
                int inside = 0;
                for (int sy = 0; sy < 4; ++sy)
                {
                    for (int sx = 0; sx < 4; ++sx)
                    {
                        const glm::vec2 p(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f,
                                          static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f);
                        inside += Contains(points, p) ? 1 : 0;
                    }
                }
                Blend(x, y, color, static_cast<float>(inside) / 16.0f);
            }
        }
    }

    // Draws a white-on-transparent glyph bitmap tinted with `color`, centred on `center`.
    void Glyph(const Bitmap& glyph, glm::vec2 center, const Color& color)
    {
        const int left = static_cast<int>(std::lround(center.x - static_cast<float>(glyph.m_Width) * 0.5f));
        const int top = static_cast<int>(std::lround(center.y - static_cast<float>(glyph.m_Height) * 0.5f));
        for (int y = 0; y < glyph.m_Height; ++y)
        {
            for (int x = 0; x < glyph.m_Width; ++x)
            {
                Blend(left + x, top + y, color, glyph.Pixel(x, y)[3] / 255.0f);
            }
        }
    }

private:
    static bool Contains(const std::vector<glm::vec2>& points, glm::vec2 p)
    {
        bool inside = false;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
        {
            if ((points[i].y > p.y) != (points[j].y > p.y) &&
                p.x < (points[j].x - points[i].x) * (p.y - points[i].y) / (points[j].y - points[i].y) +
                          points[i].x)
            {
                inside = !inside;
            }
        }
        return inside;
    }

    Bitmap& m_Bitmap;
};

Bitmap IconGlyph(const std::vector<std::string>& names, int pixelSize)
{
    FontLibrary& fonts = FontLibrary::Instance();
    for (const auto& name : names)
    {
        if (const char32_t codePoint = fonts.FindGlyphByName(FontLibrary::ICON_FONT, name); codePoint != 0)
        {
            return fonts.RasterizeGlyph(FontLibrary::ICON_FONT, pixelSize, codePoint);
        }
    }
    return {};
}

Bitmap Coin(int size)
{
    Bitmap bitmap;
    bitmap.Resize(size, size);
    Painter painter(bitmap);
    const float s = static_cast<float>(size);
    const glm::vec2 center(s * 0.5f);
    painter.Circle(center + glm::vec2(0.0f, s * 0.03f), s * 0.46f, GOLD_DARK);
    painter.Circle(center, s * 0.45f, GOLD);
    painter.Ring(center, s * 0.34f, s * 0.035f, GOLD_LIGHT);
    painter.Glyph(IconGlyph({"anchor"}, static_cast<int>(s * 0.5f)), center, GOLD_DARK);
    return bitmap;
}

Bitmap Diamond(int size)
{
    Bitmap bitmap;
    bitmap.Resize(size, size);
    Painter painter(bitmap);
    const float s = static_cast<float>(size);
    auto at = [s](float x, float y)
    {
        return glm::vec2(x * s, y * s);
    };
    painter.Polygon({at(0.24f, 0.16f), at(0.76f, 0.16f), at(0.96f, 0.40f), at(0.5f, 0.90f), at(0.04f, 0.40f)},
                    DIAMOND_DARK);
    painter.Polygon({at(0.24f, 0.16f), at(0.76f, 0.16f), at(0.96f, 0.40f), at(0.04f, 0.40f)}, DIAMOND_LIGHT);
    painter.Polygon({at(0.30f, 0.40f), at(0.70f, 0.40f), at(0.5f, 0.90f)}, DIAMOND);
    painter.Polygon({at(0.40f, 0.16f), at(0.60f, 0.16f), at(0.70f, 0.40f), at(0.30f, 0.40f)},
                    FOAM.WithAlpha(0.55f));
    return bitmap;
}

Bitmap Badge(int size, const Color& disc, const Color& rim, const std::vector<std::string>& glyph,
             const Color& glyphColor, float glyphScale)
{
    Bitmap bitmap;
    bitmap.Resize(size, size);
    Painter painter(bitmap);
    const float s = static_cast<float>(size);
    const glm::vec2 center(s * 0.5f);
    painter.Circle(center, s * 0.46f, rim);
    painter.Circle(center, s * 0.40f, disc);
    painter.Glyph(IconGlyph(glyph, static_cast<int>(s * glyphScale)), center, glyphColor);
    return bitmap;
}

// A sprite sheet of one square cell: pads a bitmap to a square, centring it.
Bitmap Square(const Bitmap& source)
{
    if (source.IsEmpty())
    {
        return source;
    }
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

std::string EmojiText(const std::string& name)
{
    std::string text;
    if (name.rfind("flag-", 0) == 0 && name.size() == 7)
    {
        for (std::size_t i = 5; i < 7; ++i)
        {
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
            const std::size_t end = std::min(name.find('-', start), name.size());
            const std::string hex = name.substr(start, end - start);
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

constexpr const char* PICTOGRAMS[] = {"Coin", "Diamond", "SkipCoin", "CrossDestroy", "CrossWear"};
} // namespace

SpriteLibrary& SpriteLibrary::Instance()
{
    static SpriteLibrary library;
    return library;
}

std::optional<SpriteLibrary::SpriteInfo> SpriteLibrary::Find(const std::string& name)
{
    if (const auto found = m_Infos.find(name); found != m_Infos.end())
    {
        return found->second;
    }
    std::optional<SpriteInfo> info;
    if (std::find(std::begin(PICTOGRAMS), std::end(PICTOGRAMS), name) != std::end(PICTOGRAMS))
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
    if (name == "Coin")
    {
        return Coin(pixelSize);
    }
    if (name == "Diamond")
    {
        return Diamond(pixelSize);
    }
    if (name == "SkipCoin")
    {
        return Badge(pixelSize, SEA, LAGOON, {"weather-windy", "weather-partlycloudy"}, FOAM, 0.52f);
    }
    if (name == "CrossDestroy")
    {
        return Badge(pixelSize, CORAL, CORAL_DARK, {"close"}, FOAM, 0.6f);
    }
    if (name == "CrossWear")
    {
        return Badge(pixelSize, FOAM, CORAL, {"close"}, CORAL, 0.6f);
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
        box.Resize(std::max(pixelSize, glyph.m_Width), std::max(pixelSize, glyph.m_Height));
        Painter(box).Glyph(glyph, glm::vec2(box.m_Width, box.m_Height) * 0.5f, FOAM);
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
