#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{

// RGBA8 pixels, rows from top to bottom (the order of a PNG file and of a screen read by eye).
class Image
{
public:
    Image() = default;
    Image(int width, int height);

    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    bool IsEmpty() const { return m_Width <= 0 || m_Height <= 0; }
    const std::vector<std::uint8_t>& GetPixels() const { return m_Pixels; }
    std::vector<std::uint8_t>& GetPixels() { return m_Pixels; }

    struct Pixel
    {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Pixel&) const = default;
    };
    // (x, y) from the top-left corner; out-of-range coordinates are clamped to the border.
    Pixel GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Pixel pixel);

    // Writes an 8-bit RGBA PNG. Returns false and fills `error` (when given) on failure.
    bool SavePng(const std::string& path, std::string* error = nullptr) const;
    // Reads any PNG libpng understands, converted to 8-bit RGBA.
    static std::optional<Image> LoadPng(const std::string& path, std::string* error = nullptr);
    // A part of a PNG: the pixels from column `x`, row `y`, `width` by `height` (clamped to the picture),
    // decoded a row at a time so that a large picture never sits whole in memory. `fullSize`, when given,
    // receives the whole picture's size. Nothing (and `error`) for a file that does not read.
    struct Region
    {
        int m_X = 0;
        int m_Y = 0;
        int m_Width = 0;
        int m_Height = 0;
    };
    static std::optional<Image> LoadPngRegion(const std::string& path, Region region, int* fullWidth,
                                              int* fullHeight, std::string* error = nullptr);

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<std::uint8_t> m_Pixels;
};

} // namespace Engine
