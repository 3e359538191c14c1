/*
 * Stores an image as one packed byte array, four bytes per pixel, addressed through Pixel.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace Engine::UI
{

// CPU image, 8-bit RGBA with straight alpha, rows from the top.
struct Bitmap
{
    int m_Width = 0;
    int m_Height = 0;
    std::vector<std::uint8_t> m_Pixels;

    bool IsEmpty() const { return m_Width <= 0 || m_Height <= 0; }
    void Resize(int width, int height)
    {
        m_Width = width;
        m_Height = height;
        // Old content is not kept: a resize leaves the image fully transparent.
        m_Pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    }
    std::uint8_t* Pixel(int x, int y)
    {
        // The coordinates must lie inside the image. With a width of 10, pixel (3, 2) starts at
        // byte (2 * 10 + 3) * 4 = 92.
        return &m_Pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) +
                          static_cast<std::size_t>(x)) *
                         4];
    }
    const std::uint8_t* Pixel(int x, int y) const
    {
        return &m_Pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) +
                          static_cast<std::size_t>(x)) *
                         4];
    }
};

} // namespace Engine::UI
