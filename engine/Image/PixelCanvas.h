#pragma once

#include "engine/Math/Mathf.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Image;

// An RGBA picture drawn in software, for tools that write charts: rectangles, lines, discs, text in the
// fonts of the text library, alpha blending. Rows run from the top.
class PixelCanvas
{
public:
    PixelCanvas(int width, int height, const Color& background);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Color GetPixel(int x, int y) const;

    // Blends `color` over the pixel by its alpha; outside the picture nothing happens.
    void BlendPixel(int x, int y, const Color& color);
    void FillRect(int x, int y, int width, int height, const Color& color);
    void DrawLine(float x0, float y0, float x1, float y1, float thickness, const Color& color);
    void FillCircle(float centerX, float centerY, float radius, const Color& color);
    void DrawCircle(float centerX, float centerY, float radius, float thickness, const Color& color);
    // Text in the font of a material of the text library ("Body", "Title", ...), `pixelSize` pixels tall,
    // with the top-left corner of its line at `x`, `y`.
    void DrawText(int x, int y, std::string_view text, const std::string& material, int pixelSize,
                  const Color& color);
    static int TextWidth(std::string_view text, const std::string& material, int pixelSize);
    // The height of a line of that text.
    static int TextHeight(const std::string& material, int pixelSize);

    // The picture as an 8-bit RGBA image (for a texture).
    Image ToImage() const;
    // Writes an 8-bit RGBA PNG; returns false with `error` set on failure.
    bool SavePng(const std::string& path, std::string& error) const;

private:
    int m_Width;
    int m_Height;
    std::vector<std::uint8_t> m_Pixels;
};

} // namespace Engine
