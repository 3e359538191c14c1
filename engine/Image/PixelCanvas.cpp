/*
 * Draws shapes and text into a byte buffer of RGBA pixels, four bytes each, row by row from the
 * top. The shape methods work out how much of a pixel they cover, scale the colour's alpha by that
 * and hand the result to BlendPixel, which does the clipping and mixing. Text takes its coverage
 * from a bitmap rasterized by the font library. The finished buffer leaves through ToImage, which
 * SavePng also uses.
 */
#include "engine/Image/PixelCanvas.h"

#include "engine/Render/Image.h"
#include "engine/UI/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace Engine
{

namespace
{
std::uint8_t ToByte(float value)
{
    // Clamping first keeps the result within a byte, and rounding picks the nearest step: 0.5 *
    // 255 = 127.5 becomes 128.
    return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(value) * 255.0f));
}
} // namespace

// A size below 1 is raised to 1, so GetPixel has a pixel to clamp to. The buffer size reads the
// raised members, which relies on m_Width and m_Height being declared before m_Pixels.
PixelCanvas::PixelCanvas(int width, int height, const Color& background)
    : m_Width(std::max(width, 1)), m_Height(std::max(height, 1)),
      m_Pixels(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height) * 4)
{
    for (std::size_t i = 0; i < m_Pixels.size(); i += 4)
    {
        m_Pixels[i] = ToByte(background.r);
        m_Pixels[i + 1] = ToByte(background.g);
        m_Pixels[i + 2] = ToByte(background.b);
        m_Pixels[i + 3] = ToByte(background.a);
    }
}

Color PixelCanvas::GetPixel(int x, int y) const
{
    // Coordinates outside the picture read the nearest edge pixel, unlike BlendPixel, which
    // ignores them.
    x = std::clamp(x, 0, m_Width - 1);
    y = std::clamp(y, 0, m_Height - 1);
    // Widened before multiplying so that a large picture does not overflow int. With a width of
    // 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x)) * 4;
    return Color{m_Pixels[at] / 255.0f, m_Pixels[at + 1] / 255.0f, m_Pixels[at + 2] / 255.0f,
                 m_Pixels[at + 3] / 255.0f};
}

void PixelCanvas::BlendPixel(int x, int y, const Color& color)
{
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
    {
        return;
    }
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x)) * 4;
    const float alpha = Mathf::Clamp01(color.a);
    const float channels[3] = {color.r, color.g, color.b};
    for (std::size_t c = 0; c < 3; ++c)
    {
        const float below = m_Pixels[at + c] / 255.0f;
        // Moves the channel from the old value towards the new one by alpha: white at alpha 0.5
        // over black gives 0.5, stored as 128.
        m_Pixels[at + c] = ToByte(below + (channels[c] - below) * alpha);
    }
    const float belowAlpha = m_Pixels[at + 3] / 255.0f;
    // Coverage adds up and stays within 1: an opaque pixel remains opaque, and alpha 0.5 over a
    // fully transparent pixel gives 0.5.
    m_Pixels[at + 3] = ToByte(alpha + belowAlpha * (1.0f - alpha));
}

void PixelCanvas::FillRect(int x, int y, int width, int height, const Color& color)
{
    // The loops are cut to the picture up front, so a rectangle partly outside costs no work
    // there. A zero or negative width or height draws nothing.
    for (int row = std::max(y, 0); row < std::min(y + height, m_Height); ++row)
    {
        for (int column = std::max(x, 0); column < std::min(x + width, m_Width); ++column)
        {
            BlendPixel(column, row, color);
        }
    }
}

void PixelCanvas::DrawLine(float x0, float y0, float x1, float y1, float thickness, const Color& color)
{
    // Strokes thinner than one pixel are drawn one pixel wide.
    const float half = std::max(thickness, 1.0f) * 0.5f;
    // The box around the segment is widened by half the stroke plus one pixel, which leaves room
    // for the soft edge.
    const int left = static_cast<int>(std::floor(std::min(x0, x1) - half - 1.0f));
    const int right = static_cast<int>(std::ceil(std::max(x0, x1) + half + 1.0f));
    const int top = static_cast<int>(std::floor(std::min(y0, y1) - half - 1.0f));
    const int bottom = static_cast<int>(std::ceil(std::max(y0, y1) + half + 1.0f));
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float lengthSquared = dx * dx + dy * dy;
    for (int y = std::max(top, 0); y <= std::min(bottom, m_Height - 1); ++y)
    {
        for (int x = std::max(left, 0); x <= std::min(right, m_Width - 1); ++x)
        {
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // t is the place on the segment nearest to the pixel centre, 0 at the start and 1 at
            // the end; clamping it gives round ends. A segment of no length would divide by zero,
            // so it keeps t at 0 and comes out as a dot.
            const float t = lengthSquared > 0.0f
                                ? Mathf::Clamp01(((px - x0) * dx + (py - y0) * dy) / lengthSquared)
                                : 0.0f;
            // With a thickness of 2, half is 1: pixels up to 0.5 away are fully covered, one at
            // distance 1 gets 0.5, and from 1.5 on nothing is drawn.
            const float distance = std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
            // One pixel of soft edge keeps the strokes smooth.
            const float coverage = Mathf::Clamp01(half + 0.5f - distance);
            if (coverage > 0.0f)
            {
                BlendPixel(x, y, Color{color.r, color.g, color.b, color.a * coverage});
            }
        }
    }
}

void PixelCanvas::FillCircle(float centerX, float centerY, float radius, const Color& color)
{
    // The box is not cut to the picture here; BlendPixel drops what falls outside.
    for (int y = static_cast<int>(centerY - radius - 1.0f); y <= static_cast<int>(centerY + radius + 1.0f);
         ++y)
    {
        for (int x = static_cast<int>(centerX - radius - 1.0f);
             x <= static_cast<int>(centerX + radius + 1.0f); ++x)
        {
            const float distance =
                std::hypot(static_cast<float>(x) + 0.5f - centerX, static_cast<float>(y) + 0.5f - centerY);
            // For radius 3 around (5, 5), pixel (7, 5) has its centre about 2.55 away and gets a
            // coverage of about 0.95.
            const float coverage = Mathf::Clamp01(radius + 0.5f - distance);
            if (coverage > 0.0f)
            {
                BlendPixel(x, y, Color{color.r, color.g, color.b, color.a * coverage});
            }
        }
    }
}

void PixelCanvas::DrawCircle(float centerX, float centerY, float radius, float thickness, const Color& color)
{
    const float half = std::max(thickness, 1.0f) * 0.5f;
    for (int y = static_cast<int>(centerY - radius - half - 1.0f);
         y <= static_cast<int>(centerY + radius + half + 1.0f); ++y)
    {
        for (int x = static_cast<int>(centerX - radius - half - 1.0f);
             x <= static_cast<int>(centerX + radius + half + 1.0f); ++x)
        {
            const float distance =
                std::hypot(static_cast<float>(x) + 0.5f - centerX, static_cast<float>(y) + 0.5f - centerY);
            // Measures the distance from the outline instead of the centre, which leaves the
            // inside empty. Radius 10 with thickness 4 is solid from 8.5 to 11.5 and fades out at
            // 7.5 and 12.5.
            const float coverage = Mathf::Clamp01(half + 0.5f - std::fabs(distance - radius));
            if (coverage > 0.0f)
            {
                BlendPixel(x, y, Color{color.r, color.g, color.b, color.a * coverage});
            }
        }
    }
}

void PixelCanvas::DrawText(int x, int y, std::string_view text, const std::string& material, int pixelSize,
                           const Color& color)
{
    auto& fonts = UI::FontLibrary::Instance();
    const UI::Bitmap line = fonts.RasterizeText(fonts.GetMaterial(material).m_FontFile, pixelSize, 0, text);
    for (int row = 0; row < line.m_Height; ++row)
    {
        for (int column = 0; column < line.m_Width; ++column)
        {
            // Only the bitmap's fourth channel is used, as coverage; the colour comes from the
            // caller.
            const float coverage = static_cast<float>(line.Pixel(column, row)[3]) / 255.0f;
            if (coverage > 0.0f)
            {
                BlendPixel(x + column, y + row, color.WithAlpha(color.a * coverage));
            }
        }
    }
}

int PixelCanvas::TextWidth(std::string_view text, const std::string& material, int pixelSize)
{
    auto& fonts = UI::FontLibrary::Instance();
    // Measures without rasterizing, and rounds to the nearest whole pixel.
    return static_cast<int>(std::lround(
        fonts.MeasureWidth(fonts.GetMaterial(material).m_FontFile, static_cast<float>(pixelSize), text)));
}

int PixelCanvas::TextHeight(const std::string& material, int pixelSize)
{
    auto& fonts = UI::FontLibrary::Instance();
    // Rasterizes a short sample through the same call as DrawText and takes the height of its
    // bitmap.
    return fonts.RasterizeText(fonts.GetMaterial(material).m_FontFile, pixelSize, 0, "Hg").m_Height;
}

Image PixelCanvas::ToImage() const
{
    Image image(m_Width, m_Height);
    // The whole buffer is assigned at once, so row order and channel order carry over unchanged.
    image.GetPixels() = m_Pixels;
    return image;
}

bool PixelCanvas::SavePng(const std::string& path, std::string& error) const
{
    return ToImage().SavePng(path, &error);
}

} // namespace Engine
