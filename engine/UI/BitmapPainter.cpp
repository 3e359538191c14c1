/*
 * Draws shapes by working out how much of a pixel each one covers and passing that coverage to
 * Blend, which does the compositing and the clipping. Circles and rings take it from a signed
 * distance, polygons from counted samples, glyphs from their own alpha. The distance and polygon
 * fills visit the whole bitmap, so their cost follows its size, not the shape's.
 */
#include "engine/UI/BitmapPainter.h"

#include "engine/UI/FontLibrary.h"

#include <cmath>

namespace Engine::UI
{

void BitmapPainter::Blend(int x, int y, const Color& color, float coverage)
{
    const float alpha = color.a * Mathf::Clamp01(coverage);
    // The bounds test lets shapes and glyphs hang over the edge. Leaving at zero alpha also avoids
    // dividing by a zero outAlpha on a transparent pixel.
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
        // Colours are stored unmultiplied, so they are weighted by alpha, summed, then divided by
        // the new alpha. Over a transparent pixel this gives the source colour unchanged, with no
        // dark fringe.
        const float mixed =
            (source[channel] * alpha + destination * destinationAlpha * (1.0f - alpha)) / outAlpha;
        pixel[channel] = static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(mixed) * 255.0f));
    }
    pixel[3] = static_cast<std::uint8_t>(std::lround(outAlpha * 255.0f));
}

void BitmapPainter::FillDistance(const std::function<float(glm::vec2)>& distance, const Color& color)
{
    for (int y = 0; y < m_Bitmap.m_Height; ++y)
    {
        for (int x = 0; x < m_Bitmap.m_Width; ++x)
        {
            const float d = distance(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            // Coverage fades across a band one pixel wide: a centre at distance -0.5 gives 1, on
            // the edge 0.5, at +0.5 nothing.
            Blend(x, y, color, 0.5f - d);
        }
    }
}

void BitmapPainter::Circle(glm::vec2 center, float radius, const Color& color)
{
    FillDistance([=](glm::vec2 p) { return glm::length(p - center) - radius; }, color);
}

void BitmapPainter::Ring(glm::vec2 center, float radius, float width, const Color& color)
{
    // The radius runs along the middle of the stroke: radius 10 and width 4 cover distances 8 to
    // 12.
    FillDistance([=](glm::vec2 p) { return std::fabs(glm::length(p - center) - radius) - width * 0.5f; },
                 color);
}

void BitmapPainter::Polygon(const std::vector<glm::vec2>& points, const Color& color)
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

void BitmapPainter::Glyph(const Bitmap& glyph, glm::vec2 center, const Color& color)
{
    // Rounding to whole pixels copies the glyph without resampling, so its edges stay sharp.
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

bool BitmapPainter::Contains(const std::vector<glm::vec2>& points, glm::vec2 p)
{
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
    {
        // Even-odd rule: each edge crossed to the right of the point flips the result. An edge
        // counts when its ends lie on different sides of the point's height, which skips
        // horizontal edges and so keeps the divisor from being zero.
        if ((points[i].y > p.y) != (points[j].y > p.y) &&
            p.x <
                (points[j].x - points[i].x) * (p.y - points[i].y) / (points[j].y - points[i].y) + points[i].x)
        {
            inside = !inside;
        }
    }
    return inside;
}

Bitmap BitmapPainter::IconGlyph(const std::vector<std::string>& names, int pixelSize)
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

} // namespace Engine::UI
